#pragma once
#ifndef DRAWPOKER_LAYER_GAME
#error "game/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <array>

#include "game/HandEvaluator.h"

// One flag per position 1..5 (indices 0..4): the card was kept at the draw.
using HeldPositions = std::array<bool, 5>;

// Told what happened in the game, for a watcher beside it (the trainer). The game calls it
// only while one is attached, after the window shows what the call reports; it changes
// nothing of the game.
class GameObserver {
 public:
  virtual ~GameObserver() = default;

  // Five new cards were dealt, in positions 1..5.
  virtual void HandDealt(const Hand& dealt) = 0;
  // The draw was made: the positions kept, the final hand and its rung (what it pays is that
  // rung's PayTableEntry).
  virtual void HandDrawn(const HeldPositions& held, const Hand& final, HandKind kind) = 0;
};
