#include "strategy/SubsetCounts.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "game/FiveCardHands.h"
#include "strategy/Workers.h"

namespace {

constexpr int kLargestSet = kHandSize - 1;

// The colex ranks of the sets that leave one card out of `set` (card indices, increasing):
// element m leaves out set[m], and the cards after it move down one place.
template <std::size_t N>
std::array<std::int64_t, N> RanksWithoutOne(const std::array<int, N>& set) {
  std::array<std::int64_t, N> ranks{};
  std::int64_t before = 0;  // the cards before m, in their places
  for (std::size_t m = 0; m < N; ++m) {
    std::int64_t after = 0;
    for (std::size_t k = m + 1; k < N; ++k) after += Choose(set[k], static_cast<int>(k));
    ranks[m] = before + after;
    before += Choose(set[m], static_cast<int>(m) + 1);
  }
  return ranks;
}

// The next set of `Size` card indices, increasing, in colex order.
template <std::size_t Size>
void NextSet(std::array<int, Size>& set) {
  std::size_t i = 0;
  while (i + 1 < Size && set[i] + 1 == set[i + 1]) ++i;
  ++set[i];
  for (std::size_t k = 0; k < i; ++k) set[k] = static_cast<int>(k);
}

}  // namespace

void SubsetCounts::AddHandsFrom(cdCardDeck first, FourCardTable& fours) {
  ForEachFiveCardHandFrom(first, [&](const Hand& hand) {
    const auto rung = static_cast<std::size_t>(HandKindOf(hand));
    if (rung >= kPayingRungCount) return;
    // The hand's codes increase, so its card indices decrease.
    std::array<int, kHandSize> increasing{};
    for (std::size_t i = 0; i < increasing.size(); ++i) increasing[i] = CardIndex(hand[hand.size() - 1 - i]);
    for (const std::int64_t rank : RanksWithoutOne(increasing)) ++fours[static_cast<std::size_t>(rank)][rung];
  });
}

// Each worker counts into a table of its own the hands of the next lowest card still to do;
// a table is made only for a worker that gets work, and the tables are added up at the end.
SubsetCounts::FourCardTable SubsetCounts::CountFourCardSets(int threads) {
  // The analyser keeps below 64 MB on any machine: the tables take at most half of that.
  static_assert(kMaxThreads * Choose(kDeckSize, kLargestSet) * sizeof(FourCardTable::value_type) <=
                    32 * 1024 * 1024,
                "the counting tables of all workers stay within 32 MB");
  std::vector<FourCardTable> parts(static_cast<std::size_t>(WorkerCount(threads)));
  std::atomic<int> nextFirst{1};
  RunWorkers(threads, [&](int worker) {
    FourCardTable& fours = parts[static_cast<std::size_t>(worker)];
    for (int first; (first = nextFirst++) <= kLastFirstCard;) {
      if (fours.empty()) fours.resize(static_cast<std::size_t>(Choose(kDeckSize, kLargestSet)));
      AddHandsFrom(static_cast<cdCardDeck>(first), fours);
    }
  });
  FourCardTable total;
  for (FourCardTable& part : parts) {
    if (total.empty()) {
      total = std::move(part);
      continue;
    }
    for (std::size_t rank = 0; rank < part.size(); ++rank)
      for (std::size_t rung = 0; rung < kPayingRungCount; ++rung)
        total[rank][rung] = static_cast<std::uint8_t>(total[rank][rung] + part[rank][rung]);
    part = {};
  }
  return total;
}

// A hand that holds a set of `Size` cards holds 5 - Size sets of one card more that contain
// it. So each set one card larger adds its counts to the sets it holds, and the sums are
// divided by 5 - Size. The larger sets are visited in colex order, so their ranks are 0, 1..
template <int Size>
void SubsetCounts::CountFromLarger() {
  const auto& larger = std::get<Size + 1>(bySize_);
  auto& table = std::get<Size>(bySize_);
  using Count = typename std::remove_reference_t<decltype(table)>::value_type::value_type;
  static_assert((kHandSize - Size) * Choose(kDeckSize - Size, kHandSize - Size) <= std::numeric_limits<Count>::max(),
                "the sums, before they are divided, fit the table's counts");
  table.resize(static_cast<std::size_t>(Choose(kDeckSize, Size)));
  std::array<int, static_cast<std::size_t>(Size) + 1> set{};
  for (std::size_t k = 0; k < set.size(); ++k) set[k] = static_cast<int>(k);
  for (const auto& counts : larger) {
    for (const std::int64_t rank : RanksWithoutOne(set)) {
      auto& smaller = table[static_cast<std::size_t>(rank)];
      for (std::size_t rung = 0; rung < kPayingRungCount; ++rung)
        smaller[rung] = static_cast<Count>(smaller[rung] + counts[rung]);
    }
    NextSet(set);
  }
  for (auto& counts : table)
    for (Count& count : counts) count = static_cast<Count>(count / (kHandSize - Size));
}

SubsetCounts::SubsetCounts(int threads) {
  std::get<kLargestSet>(bySize_) = CountFourCardSets(threads);
  CountFromLarger<3>();
  CountFromLarger<2>();
  CountFromLarger<1>();
  CountFromLarger<0>();
}

// The tables differ in type (the width of their counts), so the size, known only at run time,
// picks its table by trying each index of the tuple in turn.
RungCounts SubsetCounts::Of(int size, std::int64_t rank) const {
  RungCounts counts{};
  [&]<std::size_t... Size>(std::index_sequence<Size...>) {
    const auto copy = [&](const auto& table) {
      for (std::size_t rung = 0; rung < kPayingRungCount; ++rung)
        counts[rung] = table[static_cast<std::size_t>(rank)][rung];
    };
    ((static_cast<int>(Size) == size ? copy(std::get<Size>(bySize_)) : void()), ...);
  }(std::make_index_sequence<kHandSize>{});
  return counts;
}
