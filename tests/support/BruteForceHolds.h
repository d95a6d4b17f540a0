#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/FiveCardHands.h"
#include "strategy/Strategy.h"

// The brute-force oracle of the strategy engine: every draw of every hold enumerated and
// scored with EvaluateHand under the machine's table.

struct HandScore {
  std::int16_t payout;  // small, so that the table of every hand stays at 10 MB
  std::uint8_t kind;
};

// Every five-card hand scored with EvaluateHand, in the order ForEachFiveCardHand visits them.
inline const std::vector<HandScore>& EveryHandScored() {
  static const std::vector<HandScore> scores = [] {
    std::vector<HandScore> scored;
    scored.reserve(kFiveCardHandCount);
    ForEachFiveCardHand([&](const Hand& hand) {
      WinMarks marks;
      const int payout = EvaluateHand(hand, marks);
      const auto row = std::find_if(PayTable.begin(), PayTable.end(),
                                    [&](const PayTableRow& r) { return r.payout == payout; });
      scored.push_back({static_cast<std::int16_t>(payout), static_cast<std::uint8_t>(row->kind)});
    });
    return scored;
  }();
  return scores;
}

// Every draw of every hold, enumerated: each five-card hand is a draw of exactly one hold of
// the deal, the one that keeps the dealt cards it contains (its other cards are unseen).
inline std::array<HoldValue, kHoldCount> EnumerateDraws(const Hand& dealt) {
  std::array<unsigned, 53> positionBit{};
  for (std::size_t position = 0; position < dealt.size(); ++position)
    positionBit[dealt[position]] = 1u << position;
  std::array<HoldValue, kHoldCount> byHold{};
  for (std::size_t hold = 0; hold < byHold.size(); ++hold)
    byHold[hold].hold = static_cast<HoldMask>(hold);
  const std::vector<HandScore>& scores = EveryHandScored();
  std::size_t index = 0;
  ForEachFiveCardHand([&](const Hand& final) {
    unsigned hold = 0;
    for (cdCardDeck card : final) hold |= positionBit[card];
    HoldValue& value = byHold[hold];
    const HandScore& score = scores[index++];
    ++value.draws;
    ++value.finals[score.kind];
    value.totalPayout += score.payout;
  });
  return byHold;
}
