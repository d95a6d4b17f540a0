#pragma once
#ifndef DRAWPOKER_LAYER_GAME
#error "game/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <cstdint>
#include <random>
#include <string_view>

#include "game/GameObserver.h"
#include "game/GameState.h"
#include "game/GameWindow.h"
#include "game/HandEvaluator.h"

// Five-card draw poker against the "Jacks or better" pay table, played in two clicks of the
// Deal/Draw button, with the win presentation that follows a paying draw.
//
//   state                      | Deal/Draw caption | prompt                         | card clicks
//   ---------------------------+-------------------+--------------------------------+------------
//   waiting to deal (dealPhase)| "&Deal"           | "Deal Cards -->", later empty  | ignored
//   waiting to draw            | "&Draw"           | "Hold or Draw"                 | toggle hold
//
// A Deal click with credits goes to waiting-to-draw; a Draw click scores the hand and goes
// back. A Deal click without credits shows the "Busted" warning and changes nothing.
class DrawPokerGame {
 public:
  static constexpr int kStartingCredits = 100;

  explicit DrawPokerGame(GameWindow& window);

  // The handlers of the main window.
  void FormCreate();
  void DealOrDrawClick();
  void HoldButton1Click(std::string_view senderName);
  void Timer1Timer();

  // No credits for the next deal: a Deal click shows the "Busted" warning.
  bool OutOfCredits() const { return state_.dealPhase && Credits() < kBet; }
  // Out of credits, adds a new bankroll of the starting credits. The machine never does this of
  // itself: it is for practice, offered by the trainer.
  void NewBankroll();

  bool SoundOn() const { return soundOn_; }
  void ToggleSound() { soundOn_ = !soundOn_; }

  // Attaches a watcher of the deals and draws, or detaches it with null.
  void SetObserver(GameObserver* observer) { observer_ = observer; }

  // Makes the deck's shuffle repeatable.
  void Seed(std::uint64_t seed) { random_.seed(seed); }
  const GameState& State() const { return state_; }

 private:
  void Deal();
  void Draw();
  void DrawCard(int position);
  void StartPresentation();
  void ShowFlashFrame();
  void CountOneCredit();
  void CloseCount();
  void Cue(std::string_view fileName, bool wait);
  int Credits() const;
  void SetCredits(int credits);

  GameWindow& window_;
  GameObserver* observer_ = nullptr;
  GameState state_;
  bool soundOn_ = false;
  std::mt19937_64 random_;
};
