#pragma once
#ifndef DRAWPOKER_LAYER_APP
#error "app/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <string>
#include <vector>

#include "game/HandEvaluator.h"
#include "strategy/Strategy.h"
#include "strategy/StrategyChart.h"

// What a strategy chart says of the hold chosen at the draw, in players' words: the line of
// the best hold beside the player's ("Four to a flush, two high cards (line 17) beats Three to
// a royal flush: ace, ten and a high card (line 16) on this table."), and the penalty card when
// one decided between them ("Discarding the 5♠ (a flush penalty) puts your hold just below
// line 17."). Each is given as wordings from the fullest to the shortest, so that a layout
// shows the fullest that fits its room.
using Wordings = std::vector<std::string>;

struct ChartWords {
  Wordings why;
  Wordings penalty;  // empty when no penalty card decided
};

// `ranked` holds the values of the deal's 32 holds, `chosen` is one of them. Of several holds
// worth the best value the words take the one the chart plays, when it plays one.
ChartWords WordsOfDraw(const StrategyChart& chart, const Hand& dealt, const RankedHolds& ranked,
                       HoldMask chosen);
