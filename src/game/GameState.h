#pragma once
#ifndef DRAWPOKER_LAYER_GAME
#error "game/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <array>
#include <cstdint>

#include "cards/CardCodes.h"
#include "game/HandEvaluator.h"

// The state of the game, alive as long as the main window. Everything starts at zero/false.
struct GameState {
  std::array<bool, kDeckSize + 1> usedCards{};  // indexed by card code 1..kDeckSize: dealt in this hand
  WinMarks winMarks{};               // positions that blink
  bool dealPhase = false;            // the next Deal/Draw click deals (else it draws)
  Hand hand{};                       // the cards in positions 1..5
  std::int32_t pendingWin = 0;       // credits won, not yet counted onto the balance
  bool flashPhase = false;           // the next tick shows card backs
  bool endSoundToggle = false;       // which closing sound comes next
  bool winInProgress = false;        // a win's count-up has not finished
  std::int64_t deals = 0;            // hands dealt since the window opened
};
