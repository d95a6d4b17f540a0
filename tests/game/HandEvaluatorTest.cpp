#include "game/HandEvaluator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "game/FiveCardHands.h"
#include "support/HandText.h"

namespace {

// "11000": the first two positions marked.
WinMarks ParseMarks(std::string_view text) {
  WinMarks marks{};
  for (std::size_t i = 0; i < marks.size(); ++i) marks[i] = text[i] == '1';
  return marks;
}

struct Scored {
  std::string_view hand;
  int payout;
  std::string_view marks;
};

TEST(EvaluateHand, PaysEachRungAndMarksItsCards) {
  const Scored cases[] = {
      {"Ts Js Qs Ks As", 3000, "11111"},  // royal flush
      {"As Qs Ts Ks Js", 3000, "11111"},  // royal flush in any order
      {"5c 6c 7c 8c 9c", 250, "11111"},
      {"Ah 2h 3h 4h 5h", 250, "11111"},   // the ace runs low in a straight flush too
      {"9d Td Jd Qd Kd", 250, "11111"},
      {"8s 8h 8c 8d Ks", 125, "11111"},   // the kicker blinks as well
      {"Ks 2h Kc Kd Kh", 125, "11111"},
      {"6s 6h 6c 9d 9s", 40, "11111"},
      {"9d 6s 9s 6h 6c", 40, "11111"},
      {"2h 5h 9h Jh Kh", 25, "11111"},
      {"As Ks Qs Js 9s", 25, "11111"},    // one short of the royal
      {"Ah 2s 3c 4d 5h", 20, "11111"},    // the wheel
      {"Ts Jh Qc Kd As", 20, "11111"},    // ace-high straight of mixed suits
      {"9s Th Jc Qd Ks", 20, "11111"},
      {"7s 7h 7c Kd 2s", 15, "11100"},
      {"Kd 7s 2s 7h 7c", 15, "01011"},
      {"Ks Kh 5c 5d 9s", 10, "11110"},
      {"2s 9s 3c 2h 3d", 10, "10111"},    // two low pairs pay
      {"Js Jh 4c 7d 9s", 5, "11000"},
      {"As Ah 2c 3d 9s", 5, "11000"},
      {"Qs 4h Qc 7d 9s", 5, "10100"},
      {"Ts Th 4c 7d 9s", 0, "11000"},     // a pair below jacks is marked but pays nothing
      {"2c 7d 9s 4h 2d", 0, "10001"},
      {"Ah Kd Qs Jc 9h", 0, "00000"},
      {"Qs Kh Ac 2d 3s", 0, "00000"},     // no straight wraps round the ace
      {"2s 3h 4c 5d 7s", 0, "00000"},
      {"2h 5h 9h Jh Kc", 0, "00000"},     // four of a suit
  };
  for (const Scored& c : cases) {
    WinMarks marks = {true, true, true, true, true};  // left from an earlier hand
    EXPECT_EQ(EvaluateHand(ParseHand(c.hand), marks), c.payout) << c.hand;
    EXPECT_EQ(marks, ParseMarks(c.marks)) << c.hand;
  }
}

// The counts of each rung over the 2,598,960 hands are the published ones (for instance the
// "Poker probability" article of the English Wikipedia, with the royal flush apart and the
// pairs of jacks to aces of its 1,098,240 pairs); the payout is always that of the kind.
TEST(HandKindOf, CountsEveryRungOverAllHandsAndGivesItsPayout) {
  std::array<int, kHandKindCount> counts{};
  int payoutsOfAnotherKind = 0;
  ForEachFiveCardHand([&](const Hand& hand) {
    const HandKind kind = HandKindOf(hand);
    ++counts[static_cast<std::size_t>(kind)];
    WinMarks marks{};
    if (EvaluateHand(hand, marks) != PayTableEntry(kind).payout && ++payoutsOfAnotherKind <= 5)
      ADD_FAILURE() << Describe(hand) << " is " << PayTableEntry(kind).caption << " but pays otherwise";
  });
  const std::array<int, kHandKindCount> expected = {
      4, 36, 624, 3'744, 5'108, 10'200, 54'912, 123'552, 337'920, 2'062'860};
  for (std::size_t i = 0; i < kHandKindCount; ++i) {
    EXPECT_EQ(counts[i], expected[i]) << PayTable[i].caption << " (row " << i << ")";
  }
  EXPECT_EQ(payoutsOfAnotherKind, 0);
}

TEST(EvaluateHand, MarksMatchedCardsOrTheWholeWinningHandOnEveryHand) {
  int mismatches = 0;
  ForEachFiveCardHand([&](const Hand& hand) {
    WinMarks marks{};
    const int payout = EvaluateHand(hand, marks);
    for (std::size_t i = 0; i < hand.size(); ++i) {
      const auto sameRank = std::count_if(hand.begin(), hand.end(), [&](cdCardDeck card) {
        return CardRank(card) == CardRank(hand[i]);
      });
      if (marks[i] != (payout >= 20 || sameRank >= 2) && ++mismatches <= 5) {
        ADD_FAILURE() << "position " << i << " of " << Describe(hand) << ", payout " << payout;
      }
    }
  });
  EXPECT_EQ(mismatches, 0);
}

// The rules in their plain form: group matching ranks, compare suits, sort the
// ranks by selection and look for a run, then walk the pay ladder. On top of
// them, 10-J-Q-K-A runs with the ace above the king and pays 3000 when suited.
std::pair<int, WinMarks> ReferenceEvaluate(const Hand& hand) {
  WinMarks marks{};
  bool onePair = false, twoPair = false, three = false, four = false, high = false;
  for (std::size_t i = 0; i < 5; ++i) {
    if (marks[i]) continue;
    int count = 0;
    for (std::size_t j = i + 1; j < 5; ++j) {
      if (CardRank(hand[j]) == CardRank(hand[i]) && !marks[j]) {
        marks[i] = marks[j] = true;
        ++count;
        if (IsJackOrBetter(hand[i])) high = true;
      }
    }
    if (count == 1) (onePair ? twoPair : onePair) = true;
    if (count == 2) three = true;
    if (count == 3) four = true;
  }

  bool flush = true;
  for (std::size_t k = 1; k < 5; ++k) flush = flush && CardSuit(hand[k]) == CardSuit(hand[0]);

  std::array<int, 5> r{};
  for (std::size_t k = 0; k < 5; ++k) r[k] = CardRank(hand[k]);
  for (std::size_t i = 0; i < 4; ++i)
    for (std::size_t j = i; j < 5; ++j)
      if (r[j] > r[i]) std::swap(r[i], r[j]);
  bool straight = true;
  for (std::size_t k = 1; k < 5; ++k) straight = straight && r[k] == r[k - 1] - 1;
  const bool tenToAce = r == std::array<int, 5>{13, 12, 11, 10, 1};
  straight = straight || tenToAce;

  int payout = 0;
  if (straight && flush && tenToAce) payout = 3000;
  else if (straight && flush) payout = 250;
  else if (four) payout = 125;
  else if (three && onePair) payout = 40;
  else if (flush) payout = 25;
  else if (straight) payout = 20;
  else if (three) payout = 15;
  else if (twoPair) payout = 10;
  else if (onePair && high) payout = 5;
  if (payout >= 20) marks.fill(true);
  return {payout, marks};
}

TEST(EvaluateHand, AgreesWithThePlainRulesOnEveryHand) {
  int mismatches = 0;
  ForEachFiveCardHand([&](const Hand& hand) {
    WinMarks marks{};
    const int payout = EvaluateHand(hand, marks);
    const auto [referencePayout, referenceMarks] = ReferenceEvaluate(hand);
    if (payout != referencePayout || marks != referenceMarks) {
      if (++mismatches <= 5) {
        ADD_FAILURE() << Describe(hand) << ": payout " << payout << ", plain rules "
                      << referencePayout;
      }
    }
  });
  EXPECT_EQ(mismatches, 0);
}

TEST(EvaluateHand, ReorderingTheCardsReordersTheMarksOnly) {
  int index = 0;
  ForEachFiveCardHand([&](const Hand& hand) {
    if (index++ % 1000 != 0) return;
    WinMarks originalMarks{};
    const int originalPayout = EvaluateHand(hand, originalMarks);
    std::array<std::size_t, 5> order = {0, 1, 2, 3, 4};
    do {
      Hand reordered{};
      WinMarks expectedMarks{};
      for (std::size_t i = 0; i < 5; ++i) {
        reordered[i] = hand[order[i]];
        expectedMarks[i] = originalMarks[order[i]];
      }
      WinMarks marks{};
      ASSERT_EQ(EvaluateHand(reordered, marks), originalPayout) << "hand number " << index - 1;
      ASSERT_EQ(marks, expectedMarks) << "hand number " << index - 1;
    } while (std::next_permutation(order.begin(), order.end()));
  });
}

}  // namespace
