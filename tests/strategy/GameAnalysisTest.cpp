/*
 * Checks that the suit classes together cover every five-card deal exactly once. It also checks
 * that AnalyseGame matches published optimal returns for six pay tables. Finally, it checks that
 * AnalyseGame's exact integer sums agree with one another and do not change between one thread and
 * two.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <string_view>

#include "strategy/Strategy.h"
#include "strategy/SuitClasses.h"

namespace {

TEST(SuitClasses, EachStandsForTheDealsItsSuitRenamingsMake) {
  const std::vector<SuitClass> classes = SuitClasses();
  ASSERT_EQ(classes.size(), std::size_t{kSuitClassCount});
  std::int64_t deals = 0;
  // next_permutation returns false only after wrapping back to 0 1 2 3, so each class starts from
  // the identity.
  std::array<int, 4> suits = {0, 1, 2, 3};
  for (const SuitClass& suitClass : classes) {
    std::array<Hand, 24> renamed{};
    std::size_t count = 0;
    do {
      Hand& hand = renamed[count++];
      hand = suitClass.deal;
      for (cdCardDeck& card : hand)
        card = static_cast<cdCardDeck>(13 * suits[(card - 1u) / 13] + (card - 1) % 13 + 1);
      // Sorting makes the same five cards compare equal whatever order the renaming left them in.
      std::sort(hand.begin(), hand.end());
    } while (std::next_permutation(suits.begin(), suits.end()));
    std::sort(renamed.begin(), renamed.end());
    // Of the 24 renamings, only the distinct hands count; that number must equal the class size.
    const auto distinct = std::unique(renamed.begin(), renamed.end()) - renamed.begin();
    ASSERT_EQ(distinct, suitClass.size) << int{suitClass.deal[0]};
    deals += suitClass.size;
  }
  // The class sizes must add up to 52 choose 5.
  EXPECT_EQ(deals, 2'598'960);
}

struct Published {
  std::string_view name;
  Pays pays;  // per coin
  double percent;
};

// Lets gtest messages name a table instead of dumping its bytes.
void PrintTo(const Published& table, std::ostream* out) { *out << table.name; }

class PublishedReturn : public ::testing::TestWithParam<Published> {};

// Optimal returns of the tables with an 800-coin royal, as players' references quote them.
TEST_P(PublishedReturn, IsMatchedToTheFourthDecimalOfAPercent) {
  const StrategyEngine engine(GetParam().pays);
  const GameReturn game = AnalyseGame(engine, 1, 2);
  // The tolerance is half of the fourth decimal place of a percent.
  EXPECT_NEAR(100 * game.returnRate, GetParam().percent, 0.00005);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, PublishedReturn,
    ::testing::Values(Published{"9_6", {800, 50, 25, 9, 6, 4, 3, 2, 1, 0}, 99.5439},
                      Published{"8_6", {800, 50, 25, 8, 6, 4, 3, 2, 1, 0}, 98.3927},
                      Published{"9_5", {800, 50, 25, 9, 5, 4, 3, 2, 1, 0}, 98.4498},
                      Published{"8_5", {800, 50, 25, 8, 5, 4, 3, 2, 1, 0}, 97.2984},
                      Published{"7_5", {800, 50, 25, 7, 5, 4, 3, 2, 1, 0}, 96.1472},
                      Published{"6_5", {800, 50, 25, 6, 5, 4, 3, 2, 1, 0}, 94.9961}),
    [](const ::testing::TestParamInfo<Published>& table) { return std::string(table.param.name); });

// The machine's table: its exact sums hold together, and do not depend on the threads.
TEST(AnalyseGame, SumsAreExactAndTheSameOnOneThreadOrTwo) {
  const StrategyEngine engine(MachinePays());
  const GameReturn two = AnalyseGame(engine, 5, 2);
  // The same engine and coins are run on two threads and on one; any difference in the integer
  // sums fails the test.
  const GameReturn one = AnalyseGame(engine, 5, 1);
  EXPECT_EQ(one.finalNumerator, two.finalNumerator);
  EXPECT_TRUE(one.payoutNumerator == two.payoutNumerator);
  EXPECT_TRUE(one.squareNumerator == two.squareNumerator);

  std::int64_t all = 0;
  WideInt paid = 0;
  // Summing counts per hand kind must give the denominator, and counts times pays must give the
  // payout numerator exactly.
  for (std::size_t rung = 0; rung < kHandKindCount; ++rung) {
    all += two.finalNumerator[rung];
    paid += WideInt{two.finalNumerator[rung]} * engine.PayScale()[rung];
  }
  EXPECT_EQ(all, two.denominator);
  EXPECT_TRUE(paid == two.payoutNumerator);
  // The rate is the payout per coin: the expected payout divided by the 5 coins bet.
  EXPECT_DOUBLE_EQ(two.returnRate, two.expectedPayout / 5);
  EXPECT_DOUBLE_EQ(two.standardDeviation * two.standardDeviation, two.variance);
  EXPECT_THROW(AnalyseGame(engine, 0, 2), std::invalid_argument);
}

}  // namespace
