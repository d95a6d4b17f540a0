// The exact strategy engine: what every hold of a dealt hand is worth under a pay table of
// the "Jacks or better" family, and what the whole game returns under perfect play.
// Everything is counted over every possible draw, never sampled.
#pragma once
#ifndef DRAWPOKER_LAYER_STRATEGY
#error "strategy/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "game/HandEvaluator.h"

// Credits paid for each rung, indexed by HandKind; Nothing pays 0.
using Pays = std::array<std::int64_t, kHandKindCount>;

// The largest payout a rung may have: it keeps every exact sum and product in 64 bits.
inline constexpr std::int64_t kMaxPay = 1'000'000;

// The machine's own table, per bet of five, taken from PayTable.
Pays MachinePays();

// A hold: bit p-1 set when position p (1..5) is kept; 0 discards all five, 31 keeps all.
using HoldMask = std::uint8_t;
inline constexpr int kHoldCount = 32;

// Whether the hold keeps the card at index 0..4 (position 1..5).
constexpr bool Keeps(HoldMask hold, std::size_t index) {
  return ((unsigned{hold} >> index) & 1u) != 0;
}

// What one hold of a dealt hand leads to, over every draw from the 47 unseen cards.
struct HoldValue {
  HoldMask hold = 0;
  std::int64_t draws = 0;                             // 47 choose (5 - cards kept)
  std::array<std::int64_t, kHandKindCount> finals{};  // draws ending on each rung
  std::int64_t totalPayout = 0;                       // sum of finals[k] * pays[k]

  // The exact expected payout is totalPayout / draws.
  double ExpectedPayout() const {
    return static_cast<double>(totalPayout) / static_cast<double>(draws);
  }
};

// Compares exact expected payouts (cross-multiplied, no rounding): negative when a is worth
// less than b, zero when they are worth the same, positive when a is worth more.
int CompareValue(const HoldValue& a, const HoldValue& b);

// The 32 holds of a hand, best first. Order: higher exact expected payout first; on equal
// value, the hold that keeps more cards first; then the smaller HoldMask.
using RankedHolds = std::array<HoldValue, kHoldCount>;

// The most threads the engine shares its work over, whatever it is asked for. Past eight the
// shares gain nothing (the hands of the lowest first card alone are a tenth of the counting),
// and each counting thread fills a table of its own (2.4 MB): more would only take memory.
inline constexpr int kMaxThreads = 8;

// The threads the engine's work is best shared over here: every core, at most kMaxThreads.
int MachineThreads();

// Per-pay-table counts, made once (about 3 MB); analysing a hand afterwards is cheap.
// Immutable after construction, so one instance may serve several threads.
class StrategyEngine {
 public:
  // Makes the counts on `threads` threads (1 to kMaxThreads: fewer are taken as one, more as
  // kMaxThreads). Throws std::invalid_argument unless every pay is
  // within 0..kMaxPay and Nothing pays 0.
  explicit StrategyEngine(const Pays& pays, int threads = 1);
  ~StrategyEngine();
  StrategyEngine(const StrategyEngine&) = delete;
  StrategyEngine& operator=(const StrategyEngine&) = delete;

  const Pays& PayScale() const;

  // Both throw std::invalid_argument unless the hand holds five different playing cards
  // (codes 1..52).
  RankedHolds Analyse(const Hand& dealt) const;
  HoldValue BestHold(const Hand& dealt) const;  // Analyse(dealt)[0], without the sorting

 private:
  struct Tables;
  std::unique_ptr<const Tables> tables_;
};

// A signed integer wide enough for the whole game's sums of payouts and their squares.
__extension__ typedef __int128 WideInt;

// The whole game under perfect play, over all 2,598,960 deals.
struct GameReturn {
  std::array<double, kHandKindCount> finalProbability{};  // of ending on each rung
  double expectedPayout = 0;                              // credits per hand
  double returnRate = 0;                                  // expectedPayout / bet
  double variance = 0;           // of the payout per hand, in credits squared
  double standardDeviation = 0;  // its square root, in credits
  double royalCycle = 0;         // one royal flush in this many hands; 0 when none is made

  // The exact figures, as numerators over `denominator`: each deal's best hold counted over
  // its draws, weighted so that every deal counts alike (C(52,5) times the least common
  // multiple of the draw counts C(47, 0..5)).
  std::int64_t denominator = 0;
  std::array<std::int64_t, kHandKindCount> finalNumerator{};  // / denominator: probability
  WideInt payoutNumerator = 0;  // / denominator: expected payout in credits
  WideInt squareNumerator = 0;  // / denominator: expected square of the payout
};

// Analyses one deal of each suit pattern on `threads` threads (1 to kMaxThreads, as the engine) and
// weighs it by the deals that share the pattern. Throws std::invalid_argument unless bet > 0.
GameReturn AnalyseGame(const StrategyEngine& engine, std::int64_t bet, int threads);
