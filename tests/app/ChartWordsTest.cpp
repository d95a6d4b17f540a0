// The chart's words at the draw: the lines of the best hold and of the player's, from the
// machine's own chart (compiled in), and the penalty card when one decided between them.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/ChartWords.h"
#include "strategy/MachineChart.h"
#include "strategy/SuitClasses.h"
#include "support/BruteForceHolds.h"
#include "support/HandText.h"

namespace {

const StrategyEngine& Engine() {
  static const StrategyEngine engine(MachinePays(), 2);
  return engine;
}

ChartWords Words(const Hand& dealt, HoldMask kept) {
  return WordsOfDraw(MachineChart(), dealt, Engine().Analyse(dealt), kept);
}

struct Draw {
  std::string_view dealt;
  std::string_view kept;
  std::string_view why;      // the fullest wording
  std::string_view penalty;  // the fullest wording; empty when none decided
};

// Deals whose verdicts the printed chart of the machine's table gives (drawpoker-analyse
// strategy), the first three decided by penalty cards.
constexpr Draw kDraws[] = {
    // Three to a royal flush ranks below four to a flush when a discarded card is of its suit.
    {"As Ts Js 5s 2h", "As Ts Js",
     "Four to a flush, two high cards (line 17) beats Three to a royal flush: ace, ten and a high card (line 16) on "
     "this table.",
     "Discarding the 5\u2660 (a flush penalty) puts your hold just below line 17."},
    // A jack alone ranks below line 44 when a discarded card would fit its straight.
    {"Js Kh 8d 4c 2c", "Js",
     "Unsuited king and queen, or king and jack (line 40) beats Jack alone (line 31) on this table.",
     "Discarding the K\u2665 and 8\u2666 (straight penalties) puts your hold just below line 44."},
    // The best hold's penalty lifts it above the jack: three to a straight flush with a
    // discarded card that fits its straight ranks just below line 30.
    {"4h 5h 6h 2s Jc", "Jc",
     "Three to a straight flush, no gaps, no high card (line 32) beats Jack alone (line 31) on this table.",
     "Discarding the 2\u2660 (a straight penalty) puts the best hold just below line 30."},
    // A penalty the player's hold has, where it decides nothing: a high pair is far above.
    {"Js Jh Kh 8d 2c", "Js", "High pair (line 12) beats Jack alone (line 31) on this table.", ""},
    {"Qh Jh Th 4h 2s", "Qh Jh Th 4h",
     "Three to a royal flush with a ten, no ace (line 14) beats Four to a flush, two high cards (line 17) on this "
     "table.",
     ""},
    // Keeping all five nothing-paying cards is on no line.
    {"2s 4s 7h 9c Kd", "2s 4s 7h 9c Kd",
     "King alone (line 42) beats your other hold, which is on no line of this table's chart.", ""},
    // A best hold: its line and how many the chart has.
    {"Qs Qh 2c 5d 8c", "Qs Qh", "High pair: line 12 of 48 on this table's chart.", ""},
    // A best hold that an exception ranks: its line, and where its penalty puts it.
    {"Js 9d 4c 3c 2h", "Js", "Jack alone: line 31 of 48 on this table's chart.",
     "Discarding the 9\u2666 (a straight penalty) puts your hold just below line 44."},
};

TEST(ChartWords, NameBothHoldsLinesAndThePenaltyCardThatDecided) {
  for (const Draw& draw : kDraws) {
    SCOPED_TRACE(draw.dealt);
    const Hand dealt = ParseHand(draw.dealt);
    const ChartWords words = Words(dealt, HoldOfCards(dealt, draw.kept));
    ASSERT_FALSE(words.why.empty());
    EXPECT_EQ(words.why.front(), draw.why);
    EXPECT_EQ(words.penalty.empty() ? "" : words.penalty.front(), draw.penalty);
  }
}

// On the deals a penalty decides, the chart's hold is worth more than the player's, counted
// over every draw by brute force, as the engine counts it.
TEST(ChartWords, WherePenaltiesDecideTheBruteForceValuesAgree) {
  for (const Draw& draw : std::span(kDraws).first(3)) {
    SCOPED_TRACE(draw.dealt);
    const Hand dealt = ParseHand(draw.dealt);
    const auto counted = EnumerateDraws(dealt);
    const RankedHolds ranked = Engine().Analyse(dealt);
    const HoldValue& best = counted[MachineChart().Play(dealt)];
    const HoldValue& kept = counted[HoldOfCards(dealt, draw.kept)];
    EXPECT_GT(CompareValue(best, kept), 0);
    EXPECT_EQ(best.totalPayout * ranked.front().draws, ranked.front().totalPayout * best.draws)
        << "the chart's hold is a best one";
  }
}

// Where the chart's hold is not a best one, the words say so rather than claim its order.
TEST(ChartWords, OnADealTheChartGetsWrongTheySaySo) {
  for (const SuitClass& suitClass : SuitClasses()) {
    const RankedHolds ranked = Engine().Analyse(suitClass.deal);
    const HoldMask played = MachineChart().Play(suitClass.deal);
    const HoldValue& value = *std::ranges::find(ranked, played, &HoldValue::hold);
    if (CompareValue(value, ranked.front()) == 0) continue;
    SCOPED_TRACE(Describe(suitClass.deal));
    const ChartWords words = WordsOfDraw(MachineChart(), suitClass.deal, ranked, played);
    EXPECT_TRUE(words.why.front().starts_with("The chart ranks") || words.why.front().starts_with("The best,") ||
                words.why.front().find("gets this deal wrong") != std::string::npos)
        << words.why.front();
    return;
  }
  FAIL() << "the chart plays a best hold on every deal";
}

}  // namespace
