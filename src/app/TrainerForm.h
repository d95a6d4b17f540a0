#pragma once

#include <array>
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/CardPictures.h"
#include "app/TrainerLayout.h"
#include "app/TrainerSession.h"
#include "game/GameObserver.h"
#include "platform/Form.h"
#include "strategy/Strategy.h"

class TCardDeck;
class TLabel;
class TShape;

// The trainer: a second window beside the game's that shows what every hold of the dealt
// hand is worth, judges the hold chosen at the draw, and keeps the session's figures.
//
//   moment                 | hints off                    | hints on
//   -----------------------+------------------------------+------------------------------
//   dealt, not yet drawn   | nothing of the hand          | best hold and the next ones
//   drawn                  | ranked holds and the verdict | ranked holds and the verdict
//
// The per-pay-table counts are made with the window; the machine's optimal return is counted
// on other threads meanwhile and shown when it is known. The game's keys (D, Alt+D, 1 to 5,
// F2) typed here go to the game's window as if typed there.
class TTrainerForm : public TForm, public GameObserver {
 public:
  TTrainerForm(TApplication& application, TForm& gameWindow);
  ~TTrainerForm() override;

  void HintsClick(TComponent& sender);
  bool HintsOn() const { return hintsOn_; }
  const TrainerSession& Session() const { return session_; }
  // Blocks until the machine's optimal return is known and shown.
  void WaitForOptimalReturn();

  void HandDealt(const Hand& dealt) override;
  void HandDrawn(const HeldPositions& held, const Hand& final, int payout) override;

 private:
  // The controls of one row of ranked holds.
  struct RankRow {
    std::array<TCardDeck*, 5> cards{};
    std::array<TShape*, 5> marks{};
    TLabel* value = nullptr;
    Rect area;  // all of them
  };

  void FindControls();
  void FindRow(int row);
  bool ForwardGameKey(const Event& key);
  void ShowHolds();
  void ShowRow(int row, const HoldValue& value);
  void HideRow(int row);
  void ShowVerdict(const DrawVerdict& verdict);
  void ShowSession();
  void ShowStatus();
  void PollOptimalReturn();
  // Marks the area the labels span as one, so that their own areas fold into it.
  void InvalidateTogether(const std::vector<TLabel*>& labels);
  void SetText(std::string_view label, std::string_view text);
  TLabel& Label(std::string_view name) const;

  TForm& gameWindow_;
  CardPictures cardPictures_;  // the rows' small cards, decoded once
  // The controls a hand changes, found once rather than by name each time.
  std::array<RankRow, trainer_layout::kRankRows> rows_{};
  std::map<std::string, TLabel*, std::less<>> labels_;
  // The session's figures, by column: the figures, the rungs' hits and their expectations.
  std::array<std::vector<TLabel*>, 3> sessionColumns_{};
  StrategyEngine engine_;
  std::future<GameReturn> optimal_;  // after engine_, which it reads until it is ready
  TrainerSession session_;
  bool hintsOn_ = false;
  // Where the hand the trainer follows stands.
  enum class Moment { NoHand, Dealt, Drawn };
  Moment moment_ = Moment::NoHand;
  Hand dealt_{};
  RankedHolds ranked_{};
};
