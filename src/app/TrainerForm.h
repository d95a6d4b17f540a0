#pragma once
#ifndef DRAWPOKER_LAYER_APP
#error "app/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <array>
#include <cstddef>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ChartWords.h"
#include "app/SmallCard.h"
#include "app/TrainerLayout.h"
#include "app/TrainerSession.h"
#include "game/GameObserver.h"
#include "game/GameState.h"
#include "platform/Form.h"
#include "strategy/Strategy.h"

class TButton;
class TLabel;
class TShape;
class TTimer;

// The trainer: a second window beside the game's that shows what every hold of the dealt
// hand is worth, judges the hold chosen at the draw, says why in the players' words, and keeps
// the session's figures. Everything it adds is off until the player turns it on.
//
//   moment                 | shows                                        | with hints or a warning
//   -----------------------+----------------------------------------------+-------------------------
//   no hand it follows     | nothing of a hand, and why                   | the same
//   dealt, not yet drawn   | nothing of the hand                          | the best holds
//   drawn                  | the ranked holds, the verdict and why        | the same
//
// It shows only the hand on the table: a hand dealt while it was closed is analysed when it
// opens before the draw and counts; one drawn while it was closed is left out, and it says so.
//
// Views: the ranked holds (rows, or the best one as text in the narrow layout); the list of
// all 32 holds (A); the review (R): the list of the session's mistakes, newest first, from
// which one opens in the judgement view. The game's keys (D, Alt+D, Enter, Space, 1 to 5, F2)
// typed here go to the game's window as if typed there; H, W, A, R and N press the trainer's
// buttons. In a list the arrows, Page Up/Down, Home, End and the wheel move through it; in the
// review they choose a mistake, Right or a click opens it, and there they step from mistake to
// mistake. Left or Escape goes back to the review's list, Escape from a list to the holds.
class TTrainerForm : public TForm, public GameObserver {
 public:
  TTrainerForm(TApplication& application, TForm& gameWindow,
               trainer_layout::Width width = trainer_layout::Width::Wide);
  ~TTrainerForm() override;

  trainer_layout::Width LayoutWidth() const { return width_; }
  // Changes the layout, the window's size with it (its top-left corner staying), keeping all
  // that the trainer shows.
  void SetLayoutWidth(trainer_layout::Width width);

  // The buttons.
  void HintsClick(TComponent& sender);
  void WarnClick(TComponent& sender);
  void AllHoldsClick(TComponent& sender);
  void ReviewClick(TComponent& sender);
  // A click on a line of the list.
  void ListLineClick(std::size_t line);
  void PageUpClick(TComponent& sender);
  void PageDownClick(TComponent& sender);
  void NewBankrollClick(TComponent& sender);

  bool HintsOn() const { return hintsOn_; }
  bool WarnOn() const { return warnOn_; }
  const TrainerSession& Session() const { return session_; }
  // Blocks until the machine's optimal return is known and shown.
  void WaitForOptimalReturn();

  // The game's window tells what the table shows each time the trainer opens.
  void Opened(const GameState& table);
  // The game's window asks before a draw whether to make it with these positions held. With the
  // warning on, a hold that costs anything is held back once and the best hold shown; the same
  // hold drawn again goes ahead.
  bool AllowDraw(const HeldPositions& held);
  // The credits ran out and the machine said so: the trainer offers a new bankroll.
  void OfferBankroll();
  // Called when the player takes the new bankroll; the game's window gives the credits.
  std::function<void()> onNewBankroll;

  void HandDealt(const Hand& dealt) override;
  void HandDrawn(const HeldPositions& held, const Hand& final, HandKind kind) override;

 private:
  template <class T, std::size_t N>
  using Handles = std::array<std::reference_wrapper<T>, N>;
  // The controls of one row of ranked holds (wide layout).
  struct RankRow {
    Handles<TSmallCard, 5> cards;
    Handles<TShape, 5> marks;
    TLabel& value;
    Rect area;  // all of them
  };
  // The controls both layouts have, resolved from the layout once.
  struct Controls {
    TButton& hints;
    TButton& warn;
    TButton& pageUp;
    TButton& pageDown;
    TButton& newBankroll;
    TLabel& status;
    TLabel& bestHeading;
    TLabel& bestText;
    TLabel& bestValue;
    Handles<TLabel, 4> judgement;
    Handles<TLabel, trainer_layout::kListLines> listHold;
    Handles<TLabel, trainer_layout::kListLines> listValue;
    TShape& listSelection;
  };
  struct WideControls {
    std::vector<RankRow> rows;
    TLabel& nextHeading;
    TLabel& valueHeading;
    Handles<TLabel, trainer_layout::figure::kAll.size()> figures;
    Handles<TLabel, trainer_layout::figure::kHits.size()> hits;
    Handles<TLabel, trainer_layout::figure::kExpected.size()> expected;
  };
  struct NarrowControls {
    TLabel& sessionLine;
    Handles<TLabel, trainer_layout::name::kCoveredByList.size()> coveredByList;
  };
  // What the judgement view shows: the hand on the table, or a mistake under review.
  struct Judged {
    const Hand* dealt;
    const RankedHolds* ranked;
    std::optional<HoldMask> chosen;  // once drawn
  };
  // The four lines of the judgement, each as wordings from the fullest to the shortest, and
  // the colour of the first.
  struct Judgement {
    std::array<Wordings, 4> text;
    TColor color = trainer_layout::kTextColor;
  };
  enum class Moment { NoHand, Dealt, Drawn };
  // One line of the list: its text from the left, its value aligned right.
  struct ListLine {
    std::string text;
    std::string value;
    TColor color = trainer_layout::kTextColor;
  };
  enum class View { Holds, List, Review };

  void BuildLayout();
  static Controls MakeControls(TTrainerForm& form, trainer_layout::Width width);
  WideControls ResolveWide();
  RankRow ResolveRow(std::size_t row);
  void KeepLabelSizes();
  void BindListClicks();
  bool HandleTrainerKey(const Event& key);
  bool ScrollByWheel(const Event& wheel);
  void Step(int lines);
  int ListLength() const;
  void KeepReviewedInView();
  void SetView(View view);
  void ShowButtons();
  void OpenReviewed();
  void Back();
  bool Listing() const;
  void ShowHeadings();
  std::optional<Judged> Judging() const;
  void ShowAll();
  void ShowHolds();
  void ShowRow(const RankRow& row, const Hand& dealt, const HoldValue& value);
  void HideRow(const RankRow& row);
  void ShowList();
  std::vector<ListLine> HoldLines() const;
  std::vector<ListLine> MistakeLines() const;
  void ShowSelection();
  void ShowJudgement();
  static Judgement VerdictOf(const Judged& judged, const DrawVerdict& verdict);
  static Judgement WarningOf(const Judged& judged, const DrawVerdict& verdict);
  int Page() const;
  void ShowSession();
  void ShowSessionLine();
  template <std::size_t N>
  void SetColumn(const Handles<TLabel, N>& column, const std::vector<std::string>& texts);
  void ShowStatus();
  void PollOptimalReturn();

  TForm& gameWindow_;
  trainer_layout::Width width_;
  TSmallCard::Faces cardFaces_;  // the rows' cards, drawn once each
  std::optional<Controls> controls_;  // those of the layout width_ names
  std::optional<WideControls> wide_;
  std::optional<NarrowControls> narrow_;
  TTimer& optimalPoll_;
  StrategyEngine engine_;
  std::future<GameReturn> optimal_;  // after engine_, which it reads until it is ready
  std::string optimalText_ = "counting";  // until the background count is ready; short enough to clear the wide caption
  TrainerSession session_;
  bool hintsOn_ = false;
  bool warnOn_ = false;
  bool bankrollOffered_ = false;
  View view_ = View::Holds;
  std::size_t listTop_ = 0;     // the first hold or mistake the list shows
  std::size_t reviewed_ = 0;    // the mistake chosen in the review, 0 the newest
  bool reviewOpened_ = false;   // it is open in the judgement view
  // Where the hand the trainer follows stands, and the deal it saw last (see GameState).
  Moment moment_ = Moment::NoHand;
  bool missedHand_ = false;  // the hand on the table was played while the trainer was closed
  bool openedMidHand_ = false;
  std::int64_t dealsSeen_ = 0;
  Hand dealt_{};
  RankedHolds ranked_{};
  HoldMask chosen_ = 0;
  std::optional<HoldMask> warnedHold_;  // the hold held back by the warning
};
