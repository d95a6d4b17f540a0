// The chart's printed return against a player who reads the printed chart and plays every
// deal by it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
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
