// Strategy charts: a pay table's hold patterns ranked so that "play the highest line the deal
// shows" comes as close to perfect play as the patterns allow, with the chart's own exact
// return. A deal shows a line when one of its 32 holds has that line's pattern; of two such
// holds the line's tie rule names the one to keep.
//
// Use (the trainer, the analyser): make the chart once per pay table and keep it, then ask
// it about any hold of any deal:
//
//   const StrategyEngine engine(pays, threads);
//   const StrategyChart chart(engine, ChartLength::Complete, threads);  // about a second
//   const HoldLine line = chart.LineOf(dealt, hold);  // line.pattern, line.number (0: off)
//
// A chart is immutable once made; any thread may ask it. Its ranking is all in ChartData, from
// which a chart is made again without ranking (see MachineChart.h).
#pragma once
#ifndef DRAWPOKER_LAYER_STRATEGY
#error "strategy/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "strategy/HoldPatterns.h"
#include "strategy/Strategy.h"

enum class ChartLength {
  Short,     // one line a pattern family, at most kShortChartLines lines
  Complete,  // one line a pattern, with penalty-card exceptions where they are worth it
};

// An exception is kept when it gains at least this share of perfect play's return (half a ten
// thousandth of a percentage point on a table that returns about 100 %).
inline constexpr double kExceptionWorth = 5e-7;

inline constexpr int kShortChartLines = 15;

// A penalty-card exception printed under its line: the line's holds with these penalties
// rank elsewhere, just below line `below` (0: above every line).
struct ChartException {
  Penalties penalties = 0;
  int below = 0;
  WideInt saves = 0;  // over ChartReturn::denominator: what ranking them apart gains

  bool operator==(const ChartException&) const = default;
};

struct ChartLine {
  std::string_view pattern;  // the pattern's name (the family's on a short chart)
  TieRule tie = TieRule::Higher;
  std::vector<ChartException> exceptions;  // complete charts only
  std::int64_t deals = 0;  // of the 2,598,960 that the line plays
  Hand example{};          // one deal the line plays...
  HoldMask exampleHold = 0;  // ...and the hold it keeps there

  bool operator==(const ChartLine&) const = default;
};

// The chart's own return and perfect play's, as GameReturn counts them: numerators of
// credits (per coin or per bet, as the pays are given) over `denominator`.
struct ChartReturn {
  std::int64_t denominator = 0;
  WideInt chartNumerator = 0;
  WideInt optimalNumerator = 0;
  std::int64_t suboptimalDeals = 0;  // of 2,598,960 where the chart's hold is not a best one

  bool operator==(const ChartReturn&) const = default;
};

// Where the holds of a pattern with some penalties rank: places in the chart's order, lines
// and exceptions alike, 0 highest; kOffChart when the chart never plays them.
using ChartPlaces = std::vector<std::array<int, kPenaltyKinds>>;
inline constexpr int kOffChart = 1 << 30;

// A ranked chart: its lines and figures, and the tables that answer for a hold.
struct ChartData {
  ChartLength length = ChartLength::Complete;
  std::vector<ChartLine> lines;
  std::vector<int> lineOfPattern;  // by PatternId: its line, from 1; 0 when off the chart
  ChartPlaces placeOf;             // by PatternId and penalties
  std::vector<TieRule> tieAt;      // by place
  ChartReturn figures;

  bool operator==(const ChartData&) const = default;
};

// A hold's pattern and its line on a chart, counted from 1; line 0 when the chart has no
// line for the pattern (a hold the chart never plays).
struct HoldLine {
  std::string_view pattern;
  int number = 0;
  const ChartException* exception = nullptr;  // the line's exception that ranks this hold
  int place = kOffChart;      // where the hold ranks, its exception counted (see ChartPlaces)
  int linePlace = kOffChart;  // where its line ranks: the hold's place but for its penalties
  TieRule tie = TieRule::Higher;  // its line's rule
};

class StrategyChart {
 public:
  // Plays every deal (one of each suit pattern) on `threads` threads to rank the lines.
  StrategyChart(const StrategyEngine& engine, ChartLength length, int threads);
  // A chart ranked before.
  explicit StrategyChart(ChartData data) : data_(std::move(data)) {}

  const ChartData& Data() const { return data_; }
  const std::vector<ChartLine>& Lines() const { return data_.lines; }
  const ChartReturn& Return() const { return data_.figures; }
  ChartLength Length() const { return data_.length; }

  HoldLine LineOf(const Hand& dealt, HoldMask hold) const;

  // The hold a player by the chart keeps: the highest line the deal shows (exceptions
  // counted), of two holds there the one the line's rule names.
  HoldMask Play(const Hand& dealt) const;

 private:
  ChartData data_;
};
