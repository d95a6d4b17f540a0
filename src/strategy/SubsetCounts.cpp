#include "strategy/SubsetCounts.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "game/FiveCardHands.h"
#include "strategy/Workers.h"

namespace {

constexpr bool PayoutsTellRungsApart() {
  for (std::size_t a = 0; a < PayTable.size(); ++a)
    for (std::size_t b = a + 1; b < PayTable.size(); ++b)
      if (PayTable[a].payout == PayTable[b].payout) return false;
  return true;
}
// The evaluator returns a payout; the rung is found from it.
static_assert(PayoutsTellRungsApart(), "every rung of the machine's table pays differently");

}  // namespace

HandKind FinalKind(const Hand& hand) {
  WinMarks marks;
  const int payout = EvaluateHand(hand, marks);
  // From the bottom of the ladder: most hands pay nothing or little.
  for (auto row = PayTable.rbegin(); row != PayTable.rend(); ++row)
    if (row->payout == payout) return row->kind;
  return HandKind::Nothing;
}

SubsetCounts::Tables SubsetCounts::ZeroTables() {
  Tables tables;
  for (std::size_t size = 0; size < tables.size(); ++size)
    tables[size].assign(static_cast<std::size_t>(Choose(kDeckSize, static_cast<int>(size))),
                        RungCounts{});
  return tables;
}

void SubsetCounts::AddHandsFrom(cdCardDeck first, Tables& tables) {
  ForEachFiveCardHandFrom(first, [&](const Hand& hand) {
    const auto rung = static_cast<std::size_t>(FinalKind(hand));
    if (rung >= kPayingRungCount) return;
    // The hand's codes increase, so its card indices decrease.
    std::array<int, kHandSize> decreasing{};
    for (std::size_t i = 0; i < decreasing.size(); ++i) decreasing[i] = CardIndex(hand[i]);
    const auto ranks = SubsetRanks(decreasing);
    for (unsigned subset = 0; subset + 1 < ranks.size(); ++subset)
      ++tables[static_cast<std::size_t>(kSubsetSize[subset])]
              [static_cast<std::size_t>(ranks[subset])][rung];
  });
}

// Each thread counts into tables of its own the hands of the next lowest card still to do;
// the tables are added up at the end.
SubsetCounts::SubsetCounts(int threads) {
  std::vector<Tables> parts(static_cast<std::size_t>(std::max(threads, 1)));
  std::atomic<int> nextFirst{1};
  RunWorkers(static_cast<int>(parts.size()), [&](int worker) {
    Tables& tables = parts[static_cast<std::size_t>(worker)];
    tables = ZeroTables();
    for (int first; (first = nextFirst++) <= kLastFirstCard;)
      AddHandsFrom(static_cast<cdCardDeck>(first), tables);
  });
  bySize_ = std::move(parts[0]);
  for (std::size_t part = 1; part < parts.size(); ++part)
    for (std::size_t size = 0; size < bySize_.size(); ++size)
      for (std::size_t rank = 0; rank < bySize_[size].size(); ++rank)
        for (std::size_t rung = 0; rung < kPayingRungCount; ++rung)
          bySize_[size][rank][rung] += parts[part][size][rank][rung];
}
