#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "analyse/Analyser.h"
#include "analyse/ExactText.h"
#include "game/FiveCardHands.h"
#include "strategy/Combinations.h"
#include "strategy/StrategyChart.h"

namespace {

// A chart as a player reads it from the analyser's text: its lines' words, each line's rule
// for two holds, and the exact return it claims.
struct PrintedChart {
  std::vector<std::string> lines;
  std::vector<bool> keepLower;
  std::string exactReturn;
};

PrintedChart PrintChart(const std::vector<std::string_view>& arguments) {
  std::ostringstream out, errors;
  EXPECT_EQ(RunAnalyser(arguments, out, errors), 0) << errors.str();
  PrintedChart chart;
  std::istringstream text(out.str());
  for (std::string row; std::getline(text, row);) {
    if (row.find("(of two, keep the lower cards)") != std::string::npos) {
      chart.keepLower.back() = true;
    } else if (row.size() > 58 && row[3] >= '0' && row[3] <= '9') {
      std::string name = row.substr(6, 52);
      name.erase(name.find_last_not_of(' ') + 1);
      chart.lines.push_back(name);
      chart.keepLower.push_back(false);
    } else if (const auto at = row.find("(exactly "); row.starts_with("Return playing by") &&
                                                      at != std::string::npos) {
      chart.exactReturn = row.substr(at + 9, row.size() - at - 10);
    }
  }
  return chart;
}

// The printed line each pattern falls under (by its own name or its family's), or -1.
std::vector<int> PrintedLines(const PrintedChart& chart) {
  std::vector<int> lineOf;
  for (const HoldPattern& pattern : HoldPatterns()) {
    const auto line = std::find_if(chart.lines.begin(), chart.lines.end(), [&](const std::string& words) {
      return words == pattern.name || words == pattern.family->name;
    });
    lineOf.push_back(line == chart.lines.end() ? -1 : static_cast<int>(line - chart.lines.begin()));
  }
  return lineOf;
}

// A player with the printed chart: every one of the 2,598,960 deals in a plain loop, the
// highest printed line the deal shows, of two holds there the one its rule names, and the
// exact value of that hold summed.
std::string PlayByChart(const PrintedChart& chart, const StrategyEngine& engine,
                        std::int64_t bet) {
  const std::vector<int> lineOf = PrintedLines(chart);
  WideInt total = 0;
  ForEachFiveCardHand([&](const Hand& deal) {
    const RankedHolds holds = engine.Analyse(deal);
    const HoldValue* chosen = nullptr;
    int chosenLine = -1;
    std::uint32_t chosenKey = 0;
    for (HoldMask hold = 0; hold < kHoldCount; ++hold) {
      const int line = lineOf[PatternOf(deal, hold)];
      if (line < 0 || (chosen && line > chosenLine)) continue;
      const std::uint32_t key = HighCardsKey(deal, hold);
      const bool lower = chart.keepLower[static_cast<std::size_t>(line)];
      if (chosen && line == chosenLine && (lower ? key >= chosenKey : key <= chosenKey)) continue;
      chosen = &*std::find_if(holds.begin(), holds.end(),
                              [&](const HoldValue& v) { return v.hold == hold; });
      chosenLine = line;
      chosenKey = key;
    }
    total += WideInt{kDrawsMultiple / chosen->draws} * chosen->totalPayout;
  });
  return FractionText(total, WideInt{kFiveCardHandCount} * kDrawsMultiple * bet);
}

TEST(StrategyChart, ItsPrintedReturnIsWhatAPlayerByItsLinesGets) {
  const StrategyEngine engine({800, 50, 25, 9, 6, 4, 3, 2, 1, 0}, 2);
  for (const auto& arguments : {std::vector<std::string_view>{"strategy", "--pays", "9/6"},
                                std::vector<std::string_view>{"strategy", "--pays", "9/6", "--short"}}) {
    const PrintedChart chart = PrintChart(arguments);
    ASSERT_FALSE(chart.lines.empty());
    EXPECT_EQ(PlayByChart(chart, engine, 1), chart.exactReturn) << arguments.size();
  }
}

}  // namespace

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
    {"Suited queen and jack", "Ace, king, queen, jack"},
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

TEST(StrategyChart, AgreesWithPublishedChartsOnTheirOrderingFacts) {
  const StrategyEngine nineSix({800, 50, 25, 9, 6, 4, 3, 2, 1, 0}, 2);
  const StrategyChart nineSixChart(nineSix, ChartLength::Complete, 2);
  for (const Above& fact : kNineSixFacts)
    EXPECT_TRUE(Ranks(nineSixChart, fact)) << "9/6: " << fact.higher << " above " << fact.lower;
  const StrategyEngine eightFive({800, 50, 25, 8, 5, 4, 3, 2, 1, 0}, 2);
  const StrategyChart eightFiveChart(eightFive, ChartLength::Complete, 2);
  for (const Above& fact : kEightFiveFacts)
    EXPECT_TRUE(Ranks(eightFiveChart, fact)) << "8/5: " << fact.higher << " above " << fact.lower;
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
