#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "analyse/Analyser.h"
#include "analyse/ExactText.h"
#include "game/FiveCardHands.h"
#include "strategy/Combinations.h"
#include "strategy/StrategyChart.h"
#include "strategy/SuitClasses.h"
#include "support/HandText.h"

namespace {

// A chart as a player reads it from the analyser's text: its lines' words, each line's rule
// for two holds, and the exact return it claims.
struct PrintedChart {
  std::vector<std::string> lines;
  std::vector<bool> keepLower;
  // By line and penalties: the line an exception ranks its holds just below; -1 for none.
  std::vector<std::array<int, kPenaltyKinds>> exceptionBelow;
  std::string exactReturn;
};

// The penalties whose words these are.
Penalties PenaltiesNamed(std::string_view words) {
  for (Penalties penalties = 1; penalties < kPenaltyKinds; ++penalties)
    if (PenaltyText(penalties) == words) return penalties;
  ADD_FAILURE() << "no penalties are called " << words;
  return 0;
}

PrintedChart PrintChart(const std::vector<std::string_view>& arguments) {
  std::ostringstream out, errors;
  EXPECT_EQ(RunAnalyser(arguments, out, errors), 0) << errors.str();
  PrintedChart chart;
  std::istringstream text(out.str());
  for (std::string row; std::getline(text, row);) {
    if (row.find("(of two, keep the lower cards)") != std::string::npos) {
      chart.keepLower.back() = true;
    } else if (const auto unless = row.find("unless ");
               row.starts_with("      unless ") && unless != std::string::npos) {
      const auto colon = row.find(": rank it ");
      const auto below = row.find("below line ");
      chart.exceptionBelow.back()[PenaltiesNamed(row.substr(unless + 7, colon - unless - 7))] =
          below == std::string::npos ? 0 : std::stoi(row.substr(below + 11));
    } else if (row.size() > 6 && row[3] >= '0' && row[3] <= '9') {
      const std::string name = row.substr(6, row.find("  ", 6) - 6);
      chart.lines.push_back(name);
      chart.keepLower.push_back(false);
      chart.exceptionBelow.push_back({-1, -1, -1, -1});
    } else if (const auto at = row.find("(exactly "); row.starts_with("Return playing by") &&
                                                      at != std::string::npos) {
      chart.exactReturn = row.substr(at + 9, row.size() - at - 10);
    }
  }
  return chart;
}

// The printed line each pattern falls under (by its own name, its family's or the broader
// family's that holds that), or -1.
std::vector<int> PrintedLines(const PrintedChart& chart) {
  std::vector<int> lineOf;
  for (const HoldPattern& pattern : HoldPatterns()) {
    const auto line = std::find_if(chart.lines.begin(), chart.lines.end(), [&](const std::string& words) {
      return words == pattern.name || words == pattern.family->name ||
             (pattern.family->broader && words == pattern.family->broader->name);
    });
    lineOf.push_back(line == chart.lines.end() ? -1 : static_cast<int>(line - chart.lines.begin()));
  }
  return lineOf;
}

// Where a hold ranks on the printed chart, highest first: its line (numbered from 1), or
// just below the line an exception names, exceptions there in the order of their lines and
// then of their penalties. Nothing when no printed line names its pattern.
using Rank = std::array<int, 4>;
std::optional<Rank> RankOf(const PrintedChart& chart, const std::vector<int>& lineOf,
                           const Hand& deal, HoldMask hold) {
  const int line = lineOf[PatternOf(deal, hold)];
  if (line < 0) return std::nullopt;
  const Penalties penalties = PenaltiesOf(deal, hold);
  if (const int below = chart.exceptionBelow[static_cast<std::size_t>(line)][penalties];
      below >= 0)
    return Rank{below, 1, line + 1, penalties};
  return Rank{line + 1, 0, 0, 0};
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
    HoldMask chosen = 0;
    std::optional<Rank> chosenRank;
    std::uint32_t chosenKey = 0;
    for (HoldMask hold = 0; hold < kHoldCount; ++hold) {
      const std::optional<Rank> rank = RankOf(chart, lineOf, deal, hold);
      if (!rank || (chosenRank && *rank > *chosenRank)) continue;
      const std::uint32_t key = HighCardsKey(deal, hold);
      const int line = (*rank)[1] ? (*rank)[2] : (*rank)[0];
      const bool lower = chart.keepLower[static_cast<std::size_t>(line - 1)];
      if (chosenRank && *rank == *chosenRank && (lower ? key >= chosenKey : key <= chosenKey))
        continue;
      chosen = hold;
      chosenRank = rank;
      chosenKey = key;
    }
    const HoldValue& value = *std::find_if(holds.begin(), holds.end(),
                                           [&](const HoldValue& v) { return v.hold == chosen; });
    total += WideInt{kDrawsMultiple / value.draws} * value.totalPayout;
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
