/*
 * Turns each finished hand into the session's tallies. JudgeDraw finds the chosen hold in the
 * ranked list and prices it against the list's front entry. Record then adds the actual payout,
 * both expected payouts and the hit counts, and keeps the hand as a mistake when choosing it cost
 * something.
 */
#include "app/TrainerSession.h"

#include <algorithm>
#include <stdexcept>

// Bit i is set for held[i]; positions 1 and 3 held give 0b101, that is 5.
HoldMask HoldMaskOf(const HeldPositions& held) {
  HoldMask hold = 0;
  for (std::size_t i = 0; i < held.size(); ++i)
    if (held[i]) hold = static_cast<HoldMask>(hold | (1u << i));
  return hold;
}

DrawRational ExpectedPayout(const HoldValue& value) { return DrawRational::Of(value.totalPayout, value.draws); }

DrawVerdict JudgeDraw(const RankedHolds& ranked, HoldMask chosen) {
  const auto found = std::ranges::find(ranked, chosen, &HoldValue::hold);
  // Record calls this before touching any tally, so a rejected hold leaves the session unchanged.
  if (found == ranked.end()) throw std::invalid_argument("the hold is not among the ranked holds");
  const HoldValue& best = ranked.front();
  return {*found, best, ExpectedPayout(best) - ExpectedPayout(*found)};
}

void TrainerSession::Record(const Hand& dealt, const RankedHolds& ranked, HoldMask chosen, HandKind final) {
  const DrawVerdict verdict = JudgeDraw(ranked, chosen);
  ++hands_;
  won_ += PayTableEntry(final).payout;
  perfectWon_ += ExpectedPayout(verdict.best);
  expectedWon_ += ExpectedPayout(verdict.chosen);
  if (!verdict.ChoseBest()) mistakes_.push_back({dealt, ranked, chosen});
  ++hits_[Index(final)];
  for (std::size_t rung = 0; rung < kHandKindCount; ++rung)
    expectedHits_[rung] += DrawRational::Of(verdict.chosen.finals[rung], verdict.chosen.draws);
}
