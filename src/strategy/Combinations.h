// Binomial coefficients over the 52 playing cards. A set of card indices c1 < c2 < ... < ck
// (0..51) has the colex rank C(c1, 1) + C(c2, 2) + ... + C(ck, k): the k-card sets are
// numbered 0 .. C(52, k) - 1 without gaps.
#pragma once
#ifndef DRAWPOKER_LAYER_STRATEGY
#error "strategy/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <numeric>

#include "cards/CardCodes.h"

inline constexpr int kHandSize = 5;
inline constexpr int kUnseenCards = kDeckSize - kHandSize;  // what a draw comes from

// C(n, k) for 0 <= n <= 52 and 0 <= k <= 5.
inline constexpr auto kBinomials = [] {
  std::array<std::array<std::int64_t, kHandSize + 1>, kDeckSize + 1> table{};
  for (std::size_t n = 0; n < table.size(); ++n) {
    table[n][0] = 1;
    for (std::size_t k = 1; k < table[n].size() && k <= n; ++k)
      table[n][k] = table[n - 1][k - 1] + (k < n ? table[n - 1][k] : 0);
  }
  return table;
}();

constexpr std::int64_t Choose(int n, int k) {
  return kBinomials[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)];
}

// A multiple of every hold's draw count (the least), so each deal's outcome is an integer
// over it.
inline constexpr std::int64_t kDrawsMultiple = [] {
  std::int64_t multiple = 1;
  for (int drawn = 0; drawn <= kHandSize; ++drawn)
    multiple = std::lcm(multiple, Choose(kUnseenCards, drawn));
  return multiple;
}();

// The index of a playing card's code (1..52), counted down: the hands that
// ForEachFiveCardHand visits one after another then share their larger indices, so the
// counts of their subsets lie close together in memory. Measured on this machine when it came
// in, with the subset ranks built one card at a time: the per-table counts fell from 257 to
// 100 ms and one deal's best hold from 2.2 to 0.7 us.
constexpr int CardIndex(cdCardDeck code) { return kDeckSize - code; }

// The number of cards in each subset of a hand (bit i: its i-th card).
inline constexpr auto kSubsetSize = [] {
  std::array<int, 1u << kHandSize> sizes{};
  for (unsigned subset = 1; subset < sizes.size(); ++subset)
    sizes[subset] = sizes[subset & (subset - 1)] + 1;
  return sizes;
}();

// The colex ranks of the 32 subsets of five card indices given in decreasing order (bit i of
// a subset: decreasing[i]). A subset's lowest bit is its largest index, the last in its order.
constexpr std::array<std::int64_t, 1u << kHandSize> SubsetRanks(
    const std::array<int, kHandSize>& decreasing) {
  std::array<std::int64_t, 1u << kHandSize> ranks{};
  for (unsigned subset = 1; subset < ranks.size(); ++subset) {
    const auto largest = static_cast<std::size_t>(std::countr_zero(subset));
    ranks[subset] = ranks[subset & (subset - 1)] + Choose(decreasing[largest], kSubsetSize[subset]);
  }
  return ranks;
}
