#include "strategy/SubsetCounts.h"

#include "game/FiveCardHands.h"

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

SubsetCounts::SubsetCounts() {
  for (int size = 0; size < kHandSize; ++size)
    bySize_[static_cast<std::size_t>(size)].assign(
        static_cast<std::size_t>(Choose(kDeckSize, size)), RungCounts{});

  ForEachFiveCardHand([this](const Hand& hand) {
    const auto rung = static_cast<std::size_t>(FinalKind(hand));
    if (rung >= kPayingRungCount) return;
    // The hand's codes increase, so its card indices decrease.
    std::array<int, kHandSize> decreasing{};
    for (std::size_t i = 0; i < decreasing.size(); ++i) decreasing[i] = CardIndex(hand[i]);
    const auto ranks = SubsetRanks(decreasing);
    for (unsigned subset = 0; subset + 1 < ranks.size(); ++subset)
      ++bySize_[static_cast<std::size_t>(kSubsetSize[subset])]
               [static_cast<std::size_t>(ranks[subset])][rung];
  });
}
