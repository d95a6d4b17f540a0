#pragma once
#ifndef DRAWPOKER_LAYER_APP
#error "app/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <compare>
#include <cstdint>
#include <string>

#include "strategy/Combinations.h"

// A number known exactly that comes from counting draws: an expected payout or
// an expected number of hits is a whole count over the draws of a hold, 47 choose (5 - kept),
// and every such number of draws divides kDenominator. Sums of them stay exact.
class DrawRational {
 public:
  static constexpr std::int64_t kDenominator = kDrawsMultiple;

  DrawRational() = default;
  // count / draws; `draws` must be one of 47 choose 0..5.
  static DrawRational Of(std::int64_t count, std::int64_t draws);
  static DrawRational Whole(std::int64_t value) { return FromUnits(value * kDenominator); }

  // The value times kDenominator.
  std::int64_t Units() const { return units_; }

  DrawRational& operator+=(DrawRational other) {
    units_ += other.units_;
    return *this;
  }
  friend DrawRational operator+(DrawRational a, DrawRational b) { return a += b; }
  friend DrawRational operator-(DrawRational a, DrawRational b) { return FromUnits(a.units_ - b.units_); }
  friend auto operator<=>(const DrawRational&, const DrawRational&) = default;

  // In decimal with `decimals` places, its size rounded half up: "12.35", "-0.13"; a value that
  // rounds to zero has no sign.
  std::string Format(int decimals) const;
  // This as a share of `whole` (> 0), in percent with `decimals` places, rounded as Format: "97.24".
  std::string PercentOf(std::int64_t whole, int decimals) const;

 private:
  static DrawRational FromUnits(std::int64_t units) {
    DrawRational value;
    value.units_ = units;
    return value;
  }
  std::int64_t units_ = 0;
};

// numerator / denominator (numerator >= 0, denominator > 0) in decimal with `decimals`
// places, rounded half up.
std::string FormatQuotient(std::int64_t numerator, std::int64_t denominator, int decimals);
