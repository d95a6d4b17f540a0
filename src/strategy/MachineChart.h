// The complete strategy chart of the machine's own pay table, ranked while the program is
// built (tools/chartgen runs the engine and writes the chart as data) and compiled in: asking
// it about a hold is a table look-up, where ranking it would take about a second and 20 MB.
#pragma once
#ifndef DRAWPOKER_LAYER_STRATEGY
#error "strategy/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include "strategy/StrategyChart.h"

const StrategyChart& MachineChart();
