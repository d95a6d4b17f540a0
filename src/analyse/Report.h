// The analyser's answers, as text for people or as JSON for scripts.
#pragma once

#include <ostream>

#include "analyse/CommandLine.h"
#include "strategy/Strategy.h"

// How the whole-game figures were made.
struct GameRun {
  GameReturn game;
  double seconds = 0;  // wall time, the per-table counts included
  int threads = 1;
};

void WriteHandText(std::ostream& out, const Request& request, const RankedHolds& holds);
void WriteReturnText(std::ostream& out, const Request& request, const GameRun& run);

void WriteHandJson(std::ostream& out, const Request& request, const RankedHolds& holds);
void WriteReturnJson(std::ostream& out, const Request& request, const GameRun& run);
