#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "strategy/Combinations.h"
#include "strategy/MachineChart.h"
#include "strategy/StrategyChart.h"
#include "strategy/SuitClasses.h"
#include "support/HandText.h"

namespace {

// Line order facts of published charts, checked on ours: a is played above b.
struct Above {
  std::string_view higher;
  std::string_view lower;
};

bool Ranks(const StrategyChart& chart, const Above& fact) {
  const auto& lines = chart.Lines();
  const auto at = [&](std::string_view name) {
    return std::find_if(lines.begin(), lines.end(),
                        [&](const ChartLine& line) { return line.pattern == name; }) -
           lines.begin();
  };
  return at(fact.higher) < at(fact.lower) && at(fact.lower) < std::ssize(lines);
}

// Facts that full-pay (9/6) charts agree on, from the optimal-strategy list of
// https://casino-bonus-map.com/casino-games-strategies/jacks-or-better-optimal-strategy/ and the
// rules of https://how-to-play-poker.co.uk/jacks-or-better-video-poker/ (a high pair is
// broken only for four to a royal or straight flush; a low pair for three to a royal or four to
// a flush; four unsuited royal cards only for two suited high cards).
constexpr Above kNineSixFacts[] = {
    {"Four to a royal flush", "Flush"},
    {"Four to a royal flush", "Straight"},
    {"Four to an open straight flush", "High pair"},
    {"High pair", "Three to a royal flush: king, queen, jack"},
    {"High pair", "Four to a flush, two high cards"},
    {"Three to a royal flush with a ten, no ace", "Four to a flush, two high cards"},
    {"Four to a flush, no high card", "Low pair"},
    {"King, queen, jack, ten", "Low pair"},
    {"Low pair", "Four to an outside straight, no high card"},
    {"Low pair", "Four to an outside straight, two high cards"},
    {"Ace, king, queen, jack", "Suited king and queen, or king and jack"},
    {"Suited ace and a high card", "Four to an inside straight, three high cards"},
    {"Four to an inside straight, three high cards", "King, queen, jack unsuited"},
    {"Unsuited queen and jack", "Suited king and ten"},
    {"Suited jack and ten", "Jack alone"},
};

// Facts 8/5 charts share with 9/6 ones (same sources; 8/5 lowers the flush draws only).
constexpr Above kEightFiveFacts[] = {
    {"Four to a royal flush", "Flush"},
    {"High pair", "Four to a flush, two high cards"},
    {"High pair", "Three to a royal flush: king, queen, jack"},
    {"Low pair", "Four to an outside straight, no high card"},
};

// Deals where those sources' lines meet, and the hold they keep.
struct Play {
  std::string_view dealt;
  std::string_view kept;
};

constexpr Play kNineSixPlays[] = {
    {"Ts Js Qs Ks Ah", "Ts Js Qs Ks"},  // four to a royal flush over a straight
    {"Js Jh Qh Kh 2c", "Js Jh"},        // a high pair over three to a royal flush
    {"Kh Qh Jh 4h 2s", "Kh Qh Jh"},     // three to a royal flush over four to a flush
    {"2h 2s 5h 8h Kh", "2h 5h 8h Kh"},  // four to a flush over a low pair
    {"5h 5s 6c 7d 8h", "5h 5s"},        // a low pair over four to an outside straight
    {"Qh Jh Ks Ad 3c", "Qh Jh"},        // suited queen and jack over ace, king, queen, jack
};

constexpr Play kEightFivePlays[] = {
    {"Ts Js Qs Ks Ah", "Ts Js Qs Ks"},
    {"Js Jh Qh Kh 2c", "Js Jh"},
    {"5h 5s 6c 7d 8h", "5h 5s"},
};

void ExpectFacts(const StrategyChart& chart, std::span<const Above> facts,
                 std::span<const Play> plays, std::string_view table) {
  for (const Above& fact : facts)
    EXPECT_TRUE(Ranks(chart, fact)) << table << ": " << fact.higher << " above " << fact.lower;
  for (const Play& play : plays) {
    const Hand dealt = ParseHand(play.dealt);
    EXPECT_EQ(chart.Play(dealt), HoldOfCards(dealt, play.kept)) << table << ": " << play.dealt;
  }
}

TEST(StrategyChart, AgreesWithPublishedChartsOnTheirOrderingFacts) {
  const StrategyEngine nineSix({800, 50, 25, 9, 6, 4, 3, 2, 1, 0}, 2);
  ExpectFacts(StrategyChart(nineSix, ChartLength::Complete, 2), kNineSixFacts, kNineSixPlays,
              "9/6");
  const StrategyEngine eightFive({800, 50, 25, 8, 5, 4, 3, 2, 1, 0}, 2);
  ExpectFacts(StrategyChart(eightFive, ChartLength::Complete, 2), kEightFiveFacts,
              kEightFivePlays, "8/5");
}

// The chart's own player, asked deal by deal, gets the return the chart states.
TEST(StrategyChart, ItsPlayOfEachDealMakesItsReturn) {
  const StrategyEngine engine(MachinePays(), 2);
  for (const ChartLength length : {ChartLength::Complete, ChartLength::Short}) {
    const StrategyChart chart(engine, length, 2);
    WideInt total = 0;
    for (const SuitClass& suitClass : SuitClasses()) {
      const RankedHolds holds = engine.Analyse(suitClass.deal);
      const HoldMask kept = chart.Play(suitClass.deal);
      const HoldValue& value = *std::find_if(
          holds.begin(), holds.end(), [&](const HoldValue& v) { return v.hold == kept; });
      total += WideInt{suitClass.size} * (kDrawsMultiple / value.draws) * value.totalPayout;
    }
    EXPECT_EQ(total, chart.Return().chartNumerator);
  }
}

// The chart compiled into the program is the one the engine ranks now, line for line.
TEST(StrategyChart, TheMachinesCompiledChartIsTheOneTheEngineRanks) {
  const StrategyEngine engine(MachinePays(), 2);
  const ChartData ranked = StrategyChart(engine, ChartLength::Complete, 2).Data();
  const ChartData& compiled = MachineChart().Data();
  ASSERT_EQ(compiled.lines.size(), ranked.lines.size());
  for (std::size_t line = 0; line < ranked.lines.size(); ++line)
    EXPECT_TRUE(compiled.lines[line] == ranked.lines[line]) << "line " << line + 1 << ", " << ranked.lines[line].pattern;
  EXPECT_TRUE(compiled == ranked) << "the tables that answer for a hold, or the figures";
}

// The aims: the complete chart within 0.001 percentage points of perfect play on 9/6, the
// short one at most 15 lines; every hold the chart plays has its line.
TEST(StrategyChart, ComesCloseToPerfectPlayAndNamesTheLineOfEachHold) {
  const StrategyEngine engine({800, 50, 25, 9, 6, 4, 3, 2, 1, 0}, 2);
  const StrategyChart chart(engine, ChartLength::Complete, 2);
  const ChartReturn& figures = chart.Return();
  EXPECT_LE(figures.chartNumerator, figures.optimalNumerator);
  EXPECT_LT(figures.optimalNumerator - figures.chartNumerator,
            WideInt{figures.denominator} / 100'000);
  int number = 0;
  for (const ChartLine& line : chart.Lines()) {
    const HoldLine held = chart.LineOf(line.example, line.exampleHold);
    EXPECT_EQ(held.number, ++number);
    EXPECT_EQ(held.pattern, line.pattern);
  }
  EXPECT_LE(StrategyChart(engine, ChartLength::Short, 2).Lines().size(),
            std::size_t{kShortChartLines});
}

}  // namespace
