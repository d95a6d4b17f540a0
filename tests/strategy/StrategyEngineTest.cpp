/*
 * Checks the strategy engine against a brute-force oracle. For each deal, every hold's draw count,
 * final-hand counts and total payout from Analyse must equal those from EnumerateDraws. The holds
 * must come best first: higher CompareValue, then more cards kept on a tie, then the lower mask,
 * and BestHold must return the first of them. Fixed telling hands, seeded random deals and a few
 * fixed plays exercise this path. Malformed hands and out-of-range pay tables must throw
 * std::invalid_argument.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <numeric>
#include <random>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "strategy/Strategy.h"
#include "support/BruteForceHolds.h"
#include "support/HandText.h"

namespace {

// The engine of the machine's own table, made once for the whole program.
const StrategyEngine& MachineEngine() {
  // A function-local static is built on the first call only, so the engine's setup cost is paid
  // once however many tests use it.
  static const StrategyEngine engine(MachinePays());
  return engine;
}

// Every hold's counts against brute force, scored through the machine's table; the holds in the
// documented order.
void ExpectExact(const Hand& dealt) {
  SCOPED_TRACE(Describe(dealt));
  const RankedHolds holds = MachineEngine().Analyse(dealt);
  const std::array<HoldValue, kHoldCount> enumerated = EnumerateDraws(dealt);
  // One bit per hold mask. Five positions give 32 holds, so all 32 bits set means no hold was left
  // out of the ranking.
  unsigned seen = 0;
  for (const HoldValue& value : holds) {
    seen |= 1u << value.hold;
    const HoldValue& expected = enumerated[value.hold];
    EXPECT_EQ(value.draws, expected.draws) << "hold " << int{value.hold};
    EXPECT_EQ(value.finals, expected.finals) << "hold " << int{value.hold};
    EXPECT_EQ(value.totalPayout, expected.totalPayout) << "hold " << int{value.hold};
  }
  EXPECT_EQ(seen, 0xFFFF'FFFFu) << "each hold once";
  // Each adjacent pair must keep the tie rule. For example, on As Ah Ac Ad Ks the masks 0b11111
  // and 0b01111 compare equal, and the five-card hold must come first.
  for (std::size_t i = 1; i < holds.size(); ++i) {
    const HoldValue& better = holds[i - 1];
    const HoldValue& worse = holds[i];
    const int order = CompareValue(better, worse);
    const int keptMore = std::popcount(better.hold) - std::popcount(worse.hold);
    EXPECT_TRUE(order > 0 ||
                (order == 0 && (keptMore > 0 || (keptMore == 0 && better.hold < worse.hold))))
        << "holds " << int{better.hold} << " and " << int{worse.hold} << " out of order";
  }
  // BestHold has to agree with the head of Analyse's ranking, not just pick some hold of equal
  // value.
  EXPECT_EQ(MachineEngine().BestHold(dealt).hold, holds[0].hold);
}

struct TellingHand {
  std::string_view cards;
  std::string_view why;
};

TEST(StrategyEngine, CountsEveryHoldOfTellingHandsExactly) {
  const TellingHand hands[] = {
      {"Ts Js Qs Ks As", "a dealt royal flush"},
      {"Ts Js Qs Ks Kh", "four to a royal and a paying pair"},
      {"4s 4h 9c Jd 2s", "a low pair"},
      {"5h 6h 7h Ks 2c", "three to a straight flush"},
      {"2s 5h 8c Td 3s", "nothing at all"},
      {"Ah 2s 3c 4d 9h", "a draw to the wheel"},
      {"8s 8h 8c 8d Ks", "four of a kind: keeping the kicker changes nothing"},
      {"Qd 2c Jd 9d Td", "four to a straight flush, open at both ends"},
  };
  for (const TellingHand& hand : hands) {
    SCOPED_TRACE(hand.why);
    ExpectExact(ParseHand(hand.cards));
  }
}

// Random deals, in four parts so that they run side by side.
class RandomDeals : public ::testing::TestWithParam<int> {};

TEST_P(RandomDeals, CountEveryHoldExactly) {
  // The test parameter seeds the generator, so each instance deals its own 50 hands and a failure
  // can be reproduced.
  std::mt19937_64 random(static_cast<std::uint64_t>(GetParam()));
  std::vector<cdCardDeck> deck(52);
  // Card codes 1 to 52, one of each, so the first five after a shuffle are always five distinct
  // real cards.
  std::iota(deck.begin(), deck.end(), cdCardDeck{1});
  for (int deal = 0; deal < 50; ++deal) {
    std::shuffle(deck.begin(), deck.end(), random);
    ExpectExact({deck[0], deck[1], deck[2], deck[3], deck[4]});
  }
}
// Four seeds of 50 deals each give 200 random deals in all.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomDeals, ::testing::Values(1, 2, 3, 4));

struct BestPlay {
  std::string_view cards;
  HoldMask hold;
  std::string_view why;
};

TEST(StrategyEngine, BestHoldFollowsTheValuesAndTheTieRule) {
  const BestPlay plays[] = {
      {"Ts Js Qs Ks As", 0b11111, "the dealt royal is kept"},
      {"Ts Js Qs Ks Kh", 0b01111, "four to the royal beats the paying pair"},
      {"4s 4h 9c Jd 2s", 0b00011, "a low pair beats a single jack"},
      // Keeping four aces and keeping all five both pay 125 for sure: more cards kept wins.
      {"As Ah Ac Ad Ks", 0b11111, "ties go to the hold that keeps more"},
  };
  for (const BestPlay& play : plays) {
    const RankedHolds holds = MachineEngine().Analyse(ParseHand(play.cards));
    EXPECT_EQ(int{holds[0].hold}, int{play.hold}) << play.cards << ": " << play.why;
  }
  const RankedHolds quads = MachineEngine().Analyse(ParseHand("As Ah Ac Ad Ks"));
  // With the kicker dropped, keeping positions 0 to 3 ties the full hold in value. Only the
  // card-count rule puts it second.
  EXPECT_EQ(int{quads[1].hold}, 0b01111);
  EXPECT_EQ(CompareValue(quads[0], quads[1]), 0);
}

TEST(StrategyEngine, RefusesBadHandsAndPayTables) {
  const Hand badHands[] = {
      {1, 2, 3, 4, 4},    // a card twice
      {0, 2, 3, 4, 5},    // no card
      {1, 2, 3, 4, 53},   // the joker
      {1, 2, 3, 4, 200},  // no picture at all
  };
  for (const Hand& hand : badHands) {
    EXPECT_THROW(MachineEngine().Analyse(hand), std::invalid_argument);
    EXPECT_THROW(MachineEngine().BestHold(hand), std::invalid_argument);
  }
  Pays negative = MachinePays();
  // The pay table is indexed by HandKind's underlying value.
  negative[static_cast<std::size_t>(HandKind::TwoPair)] = -1;
  Pays huge = MachinePays();
  huge[static_cast<std::size_t>(HandKind::RoyalFlush)] = kMaxPay + 1;
  Pays nothingPays = MachinePays();
  nothingPays[static_cast<std::size_t>(HandKind::Nothing)] = 1;
  // Each bad table must be refused at construction, before any hand is analysed.
  for (const Pays& pays : {negative, huge, nothingPays})
    EXPECT_THROW(StrategyEngine{pays}, std::invalid_argument);
}

}  // namespace
