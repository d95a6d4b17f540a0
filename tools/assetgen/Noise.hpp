#pragma once

#include <cstdint>

namespace assetgen {

// A seeded generator (SplitMix64): the same seed gives the same numbers on every run.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
  }
  // Uniform in [-1, 1).
  double signedUnit() { return static_cast<double>(next() >> 11) * 0x1.0p-52 - 1.0; }
  // Uniform in [0, 1).
  double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

 private:
  std::uint64_t state_;
};

// Noise in [-1, 1) fixed to a pixel, so it does not depend on the order pixels are painted.
inline double pixelNoise(double x, double y, std::uint64_t seed) {
  const auto column = static_cast<std::uint64_t>(static_cast<std::int64_t>(x) + 4096);
  const auto row = static_cast<std::uint64_t>(static_cast<std::int64_t>(y) + 4096);
  return Random(seed ^ (row << 20) ^ column).signedUnit();
}

}  // namespace assetgen
