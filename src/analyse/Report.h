// The analyser's answers, as text for people or as JSON for scripts.
#pragma once
#ifndef DRAWPOKER_LAYER_ANALYSE
#error "analyse/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <ostream>

#include "analyse/CommandLine.h"
#include "strategy/Strategy.h"
#include "strategy/StrategyChart.h"

// How the whole-game figures were made.
struct GameRun {
  GameReturn game;
  double seconds = 0;  // wall time, the per-table counts included
  int threads = 1;
};

// How a chart was made.
struct ChartRun {
  const StrategyChart& chart;
  double seconds = 0;  // wall time, the per-table counts included
  int threads = 1;
};

// `chart` is the table's complete chart, for each hold's pattern and line.
void WriteHandText(std::ostream& out, const Request& request, const RankedHolds& holds,
                   const StrategyChart& chart);
void WriteReturnText(std::ostream& out, const Request& request, const GameRun& run);
void WriteChartText(std::ostream& out, const Request& request, const ChartRun& run);

void WriteHandJson(std::ostream& out, const Request& request, const RankedHolds& holds,
                   const StrategyChart& chart);
void WriteReturnJson(std::ostream& out, const Request& request, const GameRun& run);
void WriteChartJson(std::ostream& out, const Request& request, const ChartRun& run);
