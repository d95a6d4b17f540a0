#pragma once
#ifndef DRAWPOKER_LAYER_APP
#error "app/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <array>
#include <cstdint>
#include <vector>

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

// One hand drawn with a hold worth less than the best: enough to show its judgement again.
struct SessionMistake {
  Hand dealt{};
  RankedHolds ranked{};
  HoldMask chosen = 0;
};

// The figures of the hands played with the trainer watching. Nothing is stored: a session
// lives as long as the program.
//
// Luck and skill apart: CreditsWon is what the draws paid; PerfectWon what the best holds of
// the same deals would pay on average, ExpectedWon what the holds chosen would; their
// difference is the cost of the mistakes.
class TrainerSession {
 public:
  // One hand: the cards dealt, their ranked holds, the hold chosen, and the final hand's rung.
  void Record(const Hand& dealt, const RankedHolds& ranked, HoldMask chosen, HandKind final);
  // Another bankroll was taken after the credits ran out.
  void NewBankroll() { ++bankrolls_; }

  std::int64_t Hands() const { return hands_; }
  std::int64_t CreditsBet() const { return hands_ * std::int64_t{kBet}; }
  std::int64_t CreditsWon() const { return won_; }
  // The sum of the expected payouts of the best holds of the deals.
  DrawRational PerfectWon() const { return perfectWon_; }
  // The sum of the expected payouts of the holds chosen.
  DrawRational ExpectedWon() const { return expectedWon_; }
  // Hands drawn with a best hold (or one worth as much).
  std::int64_t BestHolds() const { return hands_ - Mistakes(); }
  std::int64_t Mistakes() const { return static_cast<std::int64_t>(mistakes_.size()); }
  DrawRational MistakeCost() const { return perfectWon_ - expectedWon_; }
  // The mistakes in the order they were made.
  const std::vector<SessionMistake>& MistakesMade() const { return mistakes_; }
  // Bankrolls used: the first one and each taken since.
  std::int64_t Bankrolls() const { return bankrolls_; }
  // Final hands on each rung (indexed by HandKind), and the number the holds chosen lead to
  // on average.
  std::int64_t Hits(HandKind rung) const { return hits_[Index(rung)]; }
  DrawRational ExpectedHits(HandKind rung) const { return expectedHits_[Index(rung)]; }

 private:
  static std::size_t Index(HandKind rung) { return static_cast<std::size_t>(rung); }

  std::int64_t hands_ = 0;
  std::int64_t won_ = 0;
  DrawRational perfectWon_;
  DrawRational expectedWon_;
  std::vector<SessionMistake> mistakes_;
  std::int64_t bankrolls_ = 1;
  std::array<std::int64_t, kHandKindCount> hits_{};
  std::array<DrawRational, kHandKindCount> expectedHits_{};
};
