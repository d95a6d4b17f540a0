#include "strategy/SubsetCounts.h"

#include <algorithm>
#include <atomic>
#include <type_traits>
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

namespace {

constexpr unsigned kWholeHand = (1u << kHandSize) - 1;

// The subsets of a hand with `size` cards.
template <int Size>
constexpr auto kSubsetsOfSize = [] {
  std::array<unsigned, static_cast<std::size_t>(Choose(kHandSize, Size))> subsets{};
  std::size_t count = 0;
  for (unsigned subset = 0; subset <= kWholeHand; ++subset)
    if (kSubsetSize[subset] == Size) subsets[count++] = subset;
  return subsets;
}();

// Calls visit(table, size) for each table of the tuple, `size` as a constant.
template <class Tables, class Visit>
void ForEachSize(Tables& tables, const Visit& visit) {
  [&]<std::size_t... Size>(std::index_sequence<Size...>) {
    (visit(std::get<Size>(tables), std::integral_constant<int, Size>{}), ...);
  }
  (std::make_index_sequence<kHandSize>{});
}

}  // namespace

SubsetCounts::Tables SubsetCounts::ZeroTables() {
  Tables tables;
  ForEachSize(tables, [](auto& table, auto size) {
    table.resize(static_cast<std::size_t>(Choose(kDeckSize, size)));
  });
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
    ForEachSize(tables, [&](auto& table, auto size) {
      for (unsigned subset : kSubsetsOfSize<size>)
        ++table[static_cast<std::size_t>(ranks[subset])][rung];
    });
  });
}

void SubsetCounts::AddInto(Tables& total, const Tables& part) {
  ForEachSize(total, [&](auto& table, auto size) {
    const auto& more = std::get<size>(part);
    for (std::size_t rank = 0; rank < table.size(); ++rank)
      for (std::size_t rung = 0; rung < kPayingRungCount; ++rung)
        table[rank][rung] = static_cast<std::remove_reference_t<decltype(table[rank][rung])>>(
            table[rank][rung] + more[rank][rung]);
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
  for (std::size_t part = 1; part < parts.size(); ++part) AddInto(bySize_, parts[part]);
}

RungCounts SubsetCounts::Of(int size, std::int64_t rank) const {
  RungCounts counts{};
  ForEachSize(bySize_, [&](const auto& table, auto tableSize) {
    if (tableSize == size)
      for (std::size_t rung = 0; rung < kPayingRungCount; ++rung)
        counts[rung] = table[static_cast<std::size_t>(rank)][rung];
  });
  return counts;
}
