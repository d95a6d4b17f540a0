// The exact strategy engine: what every hold of a dealt hand is worth under a pay table of
// the "Jacks or better" family, and what the whole game returns under perfect play.
// Everything is counted over every possible draw, never sampled.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "game/HandEvaluator.h"

inline constexpr std::size_t kHandKindCount = 10;  // the rungs of HandKind, Nothing last

// Credits paid for each rung, indexed by HandKind; Nothing pays 0.
using Pays = std::array<std::int64_t, kHandKindCount>;

// The machine's own table, per bet of five, taken from PayTable.
Pays MachinePays();

// A hold: bit p-1 set when position p (1..5) is kept; 0 discards all five, 31 keeps all.
using HoldMask = std::uint8_t;
inline constexpr int kHoldCount = 32;

// What one hold of a dealt hand leads to, over every draw from the 47 unseen cards.
struct HoldValue {
  HoldMask hold = 0;
  std::int64_t draws = 0;                          // 47 choose (5 - cards kept)
  std::array<std::int64_t, kHandKindCount> finals{};  // draws ending on each rung
  std::int64_t totalPayout = 0;                    // sum of finals[k] * pays[k]

  // The exact expected payout is totalPayout / draws.
  double ExpectedPayout() const {
    return static_cast<double>(totalPayout) / static_cast<double>(draws);
  }
};

// The 32 holds of a hand, best first. Order: higher exact expected payout first; on equal
// value, the hold that keeps more cards first; then the smaller HoldMask.
using RankedHolds = std::array<HoldValue, kHoldCount>;

// Per-pay-table counts, made once; analysing a hand afterwards is cheap. Immutable after
// construction, so one instance may serve several threads.
class StrategyEngine {
 public:
  explicit StrategyEngine(const Pays& pays);
  ~StrategyEngine();
  StrategyEngine(const StrategyEngine&) = delete;
  StrategyEngine& operator=(const StrategyEngine&) = delete;

  const Pays& PayScale() const;
  RankedHolds Analyse(const Hand& dealt) const;

 private:
  struct Tables;
  std::unique_ptr<const Tables> tables_;
};

// The whole game under perfect play, over all 2,598,960 deals.
struct GameReturn {
  std::array<double, kHandKindCount> finalProbability{};  // of ending on each rung
  double expectedPayout = 0;  // credits per hand
  double returnRate = 0;      // expectedPayout / bet
  double variance = 0;        // of the payout per hand, in credits squared
  double royalCycle = 0;      // one royal flush in this many hands
};
GameReturn AnalyseGame(const StrategyEngine& engine, std::int64_t bet, int threads);
