#pragma once
#ifndef DRAWPOKER_LAYER_APP
#error "app/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "app/TrainerWindows.h"
#include "game/DrawPokerGame.h"
#include "game/GameWindow.h"
#include "platform/Form.h"

class TButton;
class TCardDeck;
class TLabel;
class TTimer;
class TTrainerForm;

// The main window: a video-poker screen with the pay table, five cards, hold markers, the
// credits display and a few buttons. Its components come from the layout table; the game
// rules behind its handlers live in DrawPokerGame, which sees the window as a GameWindow.
class TForm1 : public TForm, public GameWindow {
 public:
  explicit TForm1(TApplication& application);

  // Event handlers, bound to the components by the layout.
  void DealOrDrawClick(TComponent& sender);
  void HoldButton1Click(TComponent& sender);
  void Timer1Timer(TComponent& sender);
  void SoundButtonClick(TComponent& sender);
  void Button1Click(TComponent& sender);
  void Button2Click(TComponent& sender);
  void brenvaleClick(TComponent& sender);
  void gearwickClick(TComponent& sender);
  void MailClick(TComponent& sender);

  // Opens the trainer beside this window, or closes it; it is made the first time it opens.
  // The two windows are kept apart as TrainerWindows says.
  void ToggleTrainer();
  // Null until the trainer is first opened.
  TTrainerForm* Trainer() const { return trainer_; }

  DrawPokerGame& Game() { return game_; }

  // GameWindow
  void SetCardValue(int position, cdCardDeck code) override;
  void SetHoldVisible(int position, bool visible) override;
  bool HoldVisible(int position) const override;
  std::string CreditsText() const override;
  void SetCreditsText(std::string_view text) override;
  void SetDealOrDrawCaption(std::string_view caption) override;
  void SetPrompt(std::string_view text) override;
  void SetTimerInterval(int milliseconds) override;
  void SetTimerEnabled(bool enabled) override;
  void ShowWarning(std::string_view text) override;
  void PlayCue(std::string_view fileName, bool wait) override;

 private:
  // The controls the game changes, resolved from the layout once, when the window is made.
  struct Handles {
    std::array<std::reference_wrapper<TCardDeck>, 5> cards;
    std::array<std::reference_wrapper<TLabel>, 5> holds;
    TLabel& credits;
    TLabel& prompt;
    TButton& dealOrDraw;
    TTimer& timer;
  };

  // Makes the window's components from its layout and returns the handles to them.
  Handles CreateComponents();
  TCardDeck& Card(int position) const;
  TLabel& HoldLabel(int position) const;
  void OpenAddress(std::string_view target);
  bool HandleGameKey(const Event& key);
  HeldPositions HeldPositionsNow() const;
  void TrainerClosed();
  void ZoomChanged();

  const Handles handles_;
  DrawPokerGame game_{*this};
  TTrainerForm* trainer_ = nullptr;  // owned by the application
  TrainerWindows trainerWindows_{*this};
};
