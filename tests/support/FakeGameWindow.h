/*
 * Stands in for the game window, recording every call as public fields that tests read and set
 * directly, with no drawing.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/GameWindow.h"

// A window that only remembers what the game did to it, for fast tests of the game rules.
class FakeGameWindow : public GameWindow {
 public:
  struct CuePlayed {
    std::string name;
    bool wait;
  };

  // Six slots, so positions 1 to 5 index directly. Slot 0 holds 0 and the five card slots start as
  // cdJoker.
  std::array<cdCardDeck, 6> cards{0, cdJoker, cdJoker, cdJoker, cdJoker, cdJoker};
  std::array<bool, 6> holds{};
  std::string credits;
  std::string caption = "&Deal";
  std::string prompt = "Deal Cards -->";
  int timerInterval = 200;
  bool timerEnabled = false;
  std::vector<std::string> warnings;
  std::vector<CuePlayed> cues;
  int cardChanges = 0;

  // .at throws std::out_of_range for a position outside 0 to 5. The counter grows on every call,
  // even when the code does not change.
  void SetCardValue(int position, cdCardDeck code) override {
    cards.at(static_cast<std::size_t>(position)) = code;
    ++cardChanges;
  }
  void SetHoldVisible(int position, bool visible) override {
    holds.at(static_cast<std::size_t>(position)) = visible;
  }
  bool HoldVisible(int position) const override { return holds.at(static_cast<std::size_t>(position)); }
  std::string CreditsText() const override { return credits; }
  void SetCreditsText(std::string_view text) override { credits = text; }
  void SetDealOrDrawCaption(std::string_view text) override { caption = text; }
  void SetPrompt(std::string_view text) override { prompt = text; }
  void SetTimerInterval(int milliseconds) override { timerInterval = milliseconds; }
  void SetTimerEnabled(bool enabled) override { timerEnabled = enabled; }
  void ShowWarning(std::string_view text) override { warnings.emplace_back(text); }
  // Cues are kept in the order played, with whether the game asked to wait for each.
  void PlayCue(std::string_view fileName, bool wait) override { cues.push_back({std::string(fileName), wait}); }

  // Only the names, in play order, for comparing against an expected list.
  std::vector<std::string> CueNames() const {
    std::vector<std::string> names;
    for (const CuePlayed& played : cues) names.push_back(played.name);
    return names;
  }
};
