#pragma once

#include <array>
#include <cstdint>

#include "app/DrawRational.h"
#include "game/GameObserver.h"
#include "strategy/Strategy.h"

// The hold the positions make: bit p-1 for position p.
HoldMask HoldMaskOf(const HeldPositions& held);

// The exact expected payout of a hold, in credits.
DrawRational ExpectedPayout(const HoldValue& value);

// What the trainer says of the hold chosen at the draw, against the best one.
struct DrawVerdict {
  HoldValue chosen;
  HoldValue best;
  DrawRational cost;  // the best hold's expected payout less the chosen one's

  // A hold worth as much as the best one is not a mistake, whichever of them the ranking lists first.
  bool ChoseBest() const { return cost == DrawRational{}; }
};
DrawVerdict JudgeDraw(const RankedHolds& ranked, HoldMask chosen);

// The figures of the hands played with the trainer watching. Nothing is stored: a session
// lives as long as the program.
class TrainerSession {
 public:
  // One hand: its ranked holds, the hold chosen, and the rung the final hand made.
  void Record(const RankedHolds& ranked, HoldMask chosen, HandKind final);

  std::int64_t Hands() const { return hands_; }
  std::int64_t CreditsBet() const { return hands_ * std::int64_t{kBet}; }
  std::int64_t CreditsWon() const { return won_; }
  // The sum of the expected payouts of the holds chosen.
  DrawRational ExpectedWon() const { return expectedWon_; }
  std::int64_t Mistakes() const { return mistakes_; }
  DrawRational MistakeCost() const { return mistakeCost_; }
  // Final hands on each rung (indexed by HandKind), and the number the holds chosen lead to
  // on average.
  std::int64_t Hits(HandKind rung) const { return hits_[Index(rung)]; }
  DrawRational ExpectedHits(HandKind rung) const { return expectedHits_[Index(rung)]; }

 private:
  static std::size_t Index(HandKind rung) { return static_cast<std::size_t>(rung); }

  std::int64_t hands_ = 0;
  std::int64_t won_ = 0;
  DrawRational expectedWon_;
  std::int64_t mistakes_ = 0;
  DrawRational mistakeCost_;
  std::array<std::int64_t, kHandKindCount> hits_{};
  std::array<DrawRational, kHandKindCount> expectedHits_{};
};
