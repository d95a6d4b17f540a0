// Binomial coefficients over the 52 playing cards. A set of card indices c1 < c2 < ... < ck
// (0..51) has the colex rank C(c1, 1) + C(c2, 2) + ... + C(ck, k): the k-card sets are
// numbered 0 .. C(52, k) - 1 without gaps.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

inline constexpr int kDeckSize = 52;
inline constexpr int kHandSize = 5;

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
