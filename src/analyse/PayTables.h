// The pay tables the analyser knows: the machine's own, the common ones with an 800-coin
// royal by name, and any nine payouts.
#pragma once
#ifndef DRAWPOKER_LAYER_ANALYSE
#error "analyse/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <cstdint>
#include <string>
#include <string_view>

#include "strategy/Strategy.h"

struct PayChoice {
  std::string name;  // "machine", "9/6" ... or "custom"
  Pays pays;
  std::int64_t bet;  // what a hand costs in the table's units: 5 credits, or 1 coin
};

PayChoice MachineTable();

// A name (9/6, 8/6, 9/5, 8/5, 7/5, 6/5) or nine payouts per coin, royal flush first, separated
// by commas: "800,50,25,9,6,4,3,2,1". Throws UsageError when it is neither.
PayChoice ParsePayTable(std::string_view text);
