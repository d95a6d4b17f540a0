// For every set of up to four cards, how many of the 2,598,960 five-card hands that contain
// it end on each paying rung. The rungs are the evaluator's, so one set of counts serves
// any pay table; only the payouts differ.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/HandEvaluator.h"
#include "strategy/Combinations.h"

inline constexpr std::size_t kPayingRungCount = 9;  // every HandKind but Nothing, in order
using RungCounts = std::array<std::int32_t, kPayingRungCount>;

// The rung of a final hand, as the game's evaluator scores it.
HandKind FinalKind(const Hand& hand);

class SubsetCounts {
 public:
  // Scores every five-card hand once and adds each paying one to the 31 smaller sets of
  // its cards, on `threads` threads (at least one).
  explicit SubsetCounts(int threads);

  // The counts of the set of `size` cards (0..4) whose colex rank is `rank`.
  const RungCounts& Of(int size, std::int64_t rank) const {
    return bySize_[static_cast<std::size_t>(size)][static_cast<std::size_t>(rank)];
  }

 private:
  using Tables = std::array<std::vector<RungCounts>, kHandSize>;
  static Tables ZeroTables();
  static void AddHandsFrom(cdCardDeck first, Tables& tables);

  Tables bySize_;
};
