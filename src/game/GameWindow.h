#pragma once
#ifndef DRAWPOKER_LAYER_GAME
#error "game/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <string>
#include <string_view>

#include "cards/CardCodes.h"

// What the game needs of the main window, as operations. Positions run 1..5 from left to
// right; the window reaches the card and the hold marker of a position by its name.
class GameWindow {
 public:
  virtual ~GameWindow() = default;

  // Shows `code` in the card control of the position, on the screen before this returns.
  virtual void SetCardValue(int position, cdCardDeck code) = 0;
  // A position is held exactly when its hold label is visible.
  virtual void SetHoldVisible(int position, bool visible) = 0;
  virtual bool HoldVisible(int position) const = 0;

  // The credit balance is the text of the credits display.
  virtual std::string CreditsText() const = 0;
  virtual void SetCreditsText(std::string_view text) = 0;

  virtual void SetDealOrDrawCaption(std::string_view caption) = 0;
  virtual void SetPrompt(std::string_view text) = 0;

  // The presentation timer, with the rules of the layer's timer.
  virtual void SetTimerInterval(int milliseconds) = 0;
  virtual void SetTimerEnabled(bool enabled) = 0;

  // A modal warning box; returns when the player has closed it.
  virtual void ShowWarning(std::string_view text) = 0;
  // Plays a sound cue; with `wait` it returns when the sound has ended.
  virtual void PlayCue(std::string_view fileName, bool wait) = 0;
};
