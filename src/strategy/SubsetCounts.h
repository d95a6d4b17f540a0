// For every set of up to four cards, how many of the 2,598,960 five-card hands that contain
// it end on each paying rung. The rungs are the evaluator's, so one set of counts serves
// any pay table; only the payouts differ.
#pragma once
#ifndef DRAWPOKER_LAYER_STRATEGY
#error "strategy/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <array>
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <vector>

#include "game/HandEvaluator.h"
#include "strategy/Combinations.h"

// Counts per paying rung, padded with zeros to three times four lanes: sums of rows then
// compile to whole vector instructions. With the narrow tables below, this made the per-table
// counts about a third faster when it came in.
inline constexpr std::size_t kCountLanes = 12;
using RungCounts = std::array<std::int32_t, kCountLanes>;

class SubsetCounts {
 public:
  // Scores every five-card hand once and counts each paying one for the five sets of four of
  // its cards, on `threads` threads (at least one); the smaller sets' counts follow from those.
  explicit SubsetCounts(int threads);

  // The counts of the set of `size` cards (0..4) whose colex rank is `rank`.
  RungCounts Of(int size, std::int64_t rank) const;

 private:
  // At most 48 hands contain a set of four cards and 19,600 a set of two: counts as narrow
  // as that keep the tables small enough for the processor's caches (and took the whole game's
  // peak memory from 25 to 11 MB).
  template <class Count>
  using Table = std::vector<std::array<Count, kPayingRungCount>>;
  using FourCardTable = Table<std::uint8_t>;
  using Tables = std::tuple<Table<std::int32_t>, Table<std::int32_t>, Table<std::uint16_t>,
                            Table<std::uint16_t>, FourCardTable>;  // by set size
  static FourCardTable CountFourCardSets(int threads);
  static void AddHandsFrom(cdCardDeck first, FourCardTable& fours);
  template <int Size>
  void CountFromLarger();

  Tables bySize_;
};
