// The trainer window beside the real main window on the headless back end: opening and
// closing it, the game's keys, what it advises and judges, and that the main window stays
// exactly as it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Form1Fixture.h"
#include "app/TrainerForm.h"
#include "app/HoldText.h"
#include "app/SmallCard.h"
#include "app/TrainerLayout.h"
#include "platform/Shape.h"
#include "platform/Text.h"
#include "strategy/MachineChart.h"
#include "support/HandText.h"

namespace {

constexpr cdCardDeck CardOf(int rank, int suit) { return static_cast<cdCardDeck>((suit - 1) * 13 + rank); }
constexpr int kSpades = 1;
constexpr int kHearts = 2;
constexpr int kClubs = 3;
constexpr int kDiamonds = 4;

// The component of that name on the form; a missing one ends the test at once.
template <class T>
T& On(const TForm& form, std::string_view name) {
  T* component = form.Find<T>(name);
  if (component == nullptr) throw std::invalid_argument("no component " + std::string(name));
  return *component;
}

class TrainerTest : public Form1Fixture {
 protected:
  TTrainerForm& OpenTrainer() {
    Press(Key::F2);
    return Trainer();
  }
  TTrainerForm& Trainer() const {
    if (form.Trainer() == nullptr) throw std::logic_error("the trainer was never opened");
    return *form.Trainer();
  }

  // Input to the game's window, whatever window opened last.
  void Click(std::string_view name) {
    backend.Click(CentreOf(name), form.Window());
    Run();
  }
  void Press(Key key, char character = 0, KeyModifiers modifiers = {}) {
    backend.PressKey(key, character, modifiers, form.Window());
    Run();
  }

  // Input typed into the trainer's window.
  void PressInTrainer(Key key, char character = 0, KeyModifiers modifiers = {}) {
    backend.PressKey(key, character, modifiers, Trainer().Window());
    application.ProcessFor(Milliseconds{0});
  }
  void ClickInTrainer(std::string_view name) {
    const Rect r = On<TControl>(Trainer(), name).BoundsRect();
    backend.Click({r.left + r.width / 2, r.top + r.height / 2}, Trainer().Window());
    application.ProcessFor(Milliseconds{0});
  }

  std::string TrainerText(std::string_view label) const { return TrainerTextOf(Trainer(), label); }
  static std::string TrainerTextOf(const TTrainerForm& trainer, std::string_view label) {
    return On<TLabel>(trainer, label).Caption();
  }
  static std::string_view CardName(int row, int p) {
    return trainer_layout::row::kCard[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(p - 1)];
  }
  static std::string_view FrameName(int row, int p) {
    return trainer_layout::row::kFrame[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(p - 1)];
  }
  static std::string_view ValueName(int row) { return trainer_layout::row::kValue[static_cast<std::size_t>(row - 1)]; }
  bool RowShown(int row) const { return On<TSmallCard>(Trainer(), CardName(row, 1)).Visible(); }
  // The hold row 1..4 marks, and the cards it shows.
  HoldMask RowHold(int row) const {
    HoldMask hold = 0;
    for (int p = 1; p <= 5; ++p)
      if (On<TShape>(Trainer(), FrameName(row, p)).Visible())
        hold = static_cast<HoldMask>(hold | (1u << (p - 1)));
    return hold;
  }
  Hand RowCards(int row) const {
    Hand cards{};
    for (int p = 1; p <= 5; ++p)
      cards[static_cast<std::size_t>(p - 1)] =
          On<TSmallCard>(Trainer(), CardName(row, p)).Value();
    return cards;
  }

  std::vector<std::string> SoundNames() const {
    std::vector<std::string> names;
    for (const auto& sound : backend.Sounds()) names.push_back(sound.name);
    return names;
  }
};

TEST_F(TrainerTest, F2OpensTheTrainerBesideTheGameAndClosesItAndItsFrameClosesIt) {
  EXPECT_EQ(form.Trainer(), nullptr) << "closed at start, and not even made";
  TTrainerForm& trainer = OpenTrainer();
  ASSERT_TRUE(trainer.Showing());
  // The fixture's screen, 1280 wide, leaves no room beside the centred game: the game moves
  // left, and the trainer stands right of it against the screen's edge, level with its top.
  const Rect game = backend.Windows().at(form.Window()).bounds;
  EXPECT_EQ(backend.Windows().at(trainer.Window()).bounds,
            (Rect{game.Right(), game.top, trainer_layout::kWideClientSize.width,
                  trainer_layout::kWideClientSize.height}));
  EXPECT_EQ(game.Right() + trainer_layout::kWideClientSize.width, 1280);

  Press(Key::F2);
  EXPECT_FALSE(trainer.Showing());
  Press(Key::F2);
  EXPECT_TRUE(trainer.Showing());
  EXPECT_EQ(form.Trainer(), &trainer) << "made once";
  PressInTrainer(Key::F2);
  EXPECT_FALSE(trainer.Showing()) << "F2 in the trainer closes it";

  Press(Key::F2);
  backend.RequestClose(trainer.Window());
  application.ProcessFor(Milliseconds{0});
  EXPECT_FALSE(trainer.Showing());
  EXPECT_TRUE(form.Showing());
  EXPECT_FALSE(application.Terminated());
  Press(Key::Return);
  Press(Key::Return);
  EXPECT_EQ(trainer.Session().Hands(), 0) << "a closed trainer follows no hand";
}

TEST_F(TrainerTest, KeysOneToFiveDoNothingBeforeADealAndToggleAsAClickDuringAHand) {
  OpenTrainer();
  backend.ClearRecords();
  for (char key = '1'; key <= '5'; ++key) Press(Key::Character, key);
  for (char key = '1'; key <= '5'; ++key) PressInTrainer(Key::Character, key);
  for (int p = 1; p <= 5; ++p) EXPECT_FALSE(Held(p));
  EXPECT_TRUE(backend.Sounds().empty());

  Press(Key::Return);
  backend.ClearRecords();
  Press(Key::Character, '2');
  PressInTrainer(Key::Character, '4');
  Press(Key::Character, '6');                       // no sixth card
  Press(Key::Character, '3', {.ctrl = true});        // not the key alone
  EXPECT_EQ((std::vector<bool>{Held(1), Held(2), Held(3), Held(4), Held(5)}),
            (std::vector<bool>{false, true, false, true, false}));
  Press(Key::Character, '2');
  EXPECT_FALSE(Held(2));
  const std::vector<std::string> byKeys = SoundNames();
  EXPECT_EQ(byKeys, (std::vector<std::string>{"HOLD.WAV", "HOLD.WAV", "UNHOLD.WAV"}));

  Press(Key::Character, '4');  // all released again
  backend.ClearRecords();
  Click("CardDeck2");
  Click("CardDeck4");
  Click("CardDeck2");
  EXPECT_EQ(SoundNames(), byKeys) << "a key sounds as the click on its card";

  Press(Key::Return);  // draw: the cards are no longer for holding
  const bool heldFour = Held(4);
  Press(Key::Character, '4');
  EXPECT_EQ(Held(4), heldFour);
}

TEST_F(TrainerTest, TheGamesKeysWorkWhileTheTrainerHasTheFocus) {
  OpenTrainer();
  PressInTrainer(Key::Character, 'd');
  EXPECT_EQ(Text("Pot"), "95");
  EXPECT_EQ(Named<TButton>("DealOrDraw").Caption(), "&Draw");
  PressInTrainer(Key::Character, '1');
  EXPECT_TRUE(Held(1));
  PressInTrainer(Key::Character, 'd', {.alt = true});
  EXPECT_EQ(Named<TButton>("DealOrDraw").Caption(), "&Deal");
  EXPECT_EQ(Trainer().Session().Hands(), 1);
  // Enter and Space deal and draw as in the game; only H or a click changes Hints.
  PressInTrainer(Key::Return);
  EXPECT_EQ(Named<TButton>("DealOrDraw").Caption(), "&Draw");
  PressInTrainer(Key::Space);
  EXPECT_EQ(Named<TButton>("DealOrDraw").Caption(), "&Deal");
  EXPECT_EQ(Trainer().Session().Hands(), 2);
  EXPECT_FALSE(Trainer().HintsOn());
  PressInTrainer(Key::Character, 'h');
  EXPECT_TRUE(Trainer().HintsOn());
  ClickInTrainer("Hints");
  EXPECT_FALSE(Trainer().HintsOn());
  PressInTrainer(Key::Return);
  EXPECT_FALSE(Trainer().HintsOn()) << "Hints is no default button";
}

// Keys typed into the trainer right after the F2 that closes it, before it has gone, are still
// the game's: "F2 d" deals, and "F2 1 2" during a hand holds the first two cards.
TEST_F(TrainerTest, GameKeysTypedIntoTheTrainerAfterTheF2ThatClosesItReachTheGame) {
  const auto typeIntoTrainer = [&](std::initializer_list<std::pair<Key, char>> keys) {
    const WindowId window = Trainer().Window();
    for (const auto& [key, character] : keys) backend.PressKey(key, character, {}, window);
    Run();
  };
  OpenTrainer();
  typeIntoTrainer({{Key::F2, 0}, {Key::Character, 'd'}});
  EXPECT_FALSE(Trainer().Showing());
  EXPECT_EQ(Text("Pot"), "95") << "the deal was lost";

  Press(Key::F2);
  typeIntoTrainer({{Key::F2, 0}, {Key::Character, '1'}, {Key::Character, '2'}});
  EXPECT_FALSE(Trainer().Showing());
  EXPECT_EQ((std::vector<bool>{Held(1), Held(2), Held(3), Held(4), Held(5)}),
            (std::vector<bool>{true, true, false, false, false}));
}

// A quit waiting behind an F2 is served first: the trainer is never made (counting its
// tables would delay the exit).
TEST_F(TrainerTest, AQuitWaitingBehindAnF2EndsTheGameWithoutOpeningTheTrainer) {
  backend.PressKey(Key::F2, 0, {}, form.Window());
  backend.RequestQuit();
  Run();
  EXPECT_TRUE(application.Terminated());
  EXPECT_EQ(form.Trainer(), nullptr);
}

TEST_F(TrainerTest, HintsOffShowNothingOfTheHandUntilTheDrawHintsOnShowTheBestHoldAtOnce) {
  TTrainerForm& trainer = OpenTrainer();
  EXPECT_FALSE(trainer.HintsOn());
  Press(Key::Return);
  for (int row = 1; row <= trainer_layout::kRankRows; ++row) EXPECT_FALSE(RowShown(row));
  EXPECT_EQ(TrainerText("Rank1Value"), "");

  ClickInTrainer("Hints");
  ASSERT_TRUE(trainer.HintsOn());
  const StrategyEngine engine(MachinePays());
  const RankedHolds ranked = engine.Analyse(form.Game().State().hand);
  for (int row = 1; row <= trainer_layout::kRankRows; ++row) {
    SCOPED_TRACE(row);
    EXPECT_TRUE(RowShown(row));
    EXPECT_EQ(RowCards(row), form.Game().State().hand);
    EXPECT_EQ(RowHold(row), ranked[static_cast<std::size_t>(row - 1)].hold);
    EXPECT_EQ(TrainerText(ValueName(row)),
              ExpectedPayout(ranked[static_cast<std::size_t>(row - 1)]).Format(2));
  }
  ClickInTrainer("Hints");
  EXPECT_FALSE(RowShown(1));
  Press(Key::Return);
  EXPECT_TRUE(RowShown(1)) << "the draw shows the ranking, hints or not";
}

// What the trainer's window shows after each step is what a repaint of the whole window shows,
// while it repaints only what a step changes: a deal leaves the headings and the session's
// figures alone, and a draw after hints showed the deal's holds leaves the rows alone and
// repaints the figures without the heading above them.
TEST_F(TrainerTest, EachStepShowsWhatAWholeRepaintShowsYetRepaintsOnlyWhatItChanged) {
  TTrainerForm& trainer = OpenTrainer();
  const auto shown = [&] { return backend.Windows().at(trainer.Window()).screen; };
  const auto expectAsWhole = [&](const char* step) {
    const auto painted = shown();
    trainer.Invalidate();
    trainer.Update();
    EXPECT_TRUE(painted == shown()) << step;
  };
  const auto expectUntouched = [&](const Rect& part, const char* step) {
    for (const auto& frame : backend.Frames()) {
      if (frame.window != trainer.Window()) continue;
      for (const Rect& area : frame.areas) EXPECT_TRUE(area.Intersect(part).Empty()) << step;
    }
  };
  Rect rows;
  for (int row = 1; row <= trainer_layout::kRankRows; ++row)
    for (int p = 1; p <= 5; ++p)
      rows = rows.Union(On<TShape>(trainer, FrameName(row, p)).BoundsRect());

  Press(Key::Return);
  expectAsWhole("dealt, hints off");
  Press(Key::Return);
  expectAsWhole("drawn, hints off");
  ClickInTrainer("Hints");
  expectAsWhole("hints switched on");
  backend.ClearRecords();
  Press(Key::Return);
  for (const char* label : {"BestHeading", "NextHeading", "DrawHeading", "SessionHeading", "Hands"})
    expectUntouched(On<TLabel>(trainer, label).BoundsRect(), label);
  expectAsWhole("dealt, hints on");
  backend.ClearRecords();
  Press(Key::Return);
  expectUntouched(rows, "a row");
  expectUntouched(On<TLabel>(trainer, "SessionHeading").BoundsRect(), "the session's heading");
  expectAsWhole("drawn, hints on");
  ClickInTrainer("Hints");
  Press(Key::Return);
  expectAsWhole("dealt with hints switched off");

  // Hands that differ only in their suits rank the same holds at the same values: the rows
  // still show the new cards.
  ClickInTrainer("Hints");
  for (const int suit : {kSpades, kHearts}) {
    const Hand royal{CardOf(10, suit), CardOf(11, suit), CardOf(12, suit), CardOf(13, suit), CardOf(1, suit)};
    trainer.HandDealt(royal);
    Run();
    for (int row = 1; row <= trainer_layout::kRankRows; ++row) EXPECT_EQ(RowCards(row), royal) << row;
    expectAsWhole("a royal flush dealt");
  }
}

struct DealCase {
  const char* what;
  Hand dealt;
  HoldMask chosen;            // what the player keeps
  std::optional<HoldMask> best;  // the best hold where the case is chosen for it
  bool mistake;
};

TEST_F(TrainerTest, AdviceAndJudgementAgreeWithTheEngine) {
  const DealCase cases[] = {
      {"a dealt royal flush, kept", {CardOf(10, kSpades), CardOf(11, kSpades), CardOf(12, kSpades), CardOf(13, kSpades), CardOf(1, kSpades)},
       0b11111, 0b11111, false},
      {"a low pair with four to a flush, the pair kept",
       {CardOf(3, kHearts), CardOf(3, kSpades), CardOf(7, kHearts), CardOf(9, kHearts), CardOf(13, kHearts)},
       0b00011, 0b11101, true},
      {"nothing worth keeping, a ten kept",
       {CardOf(2, kClubs), CardOf(4, kDiamonds), CardOf(7, kSpades), CardOf(9, kHearts), CardOf(10, kClubs)},
       0b10000, 0b00000, true},
      {"four kings and a kicker, the kicker thrown: as good as keeping all five",
       {CardOf(13, kSpades), CardOf(13, kHearts), CardOf(13, kClubs), CardOf(13, kDiamonds), CardOf(2, kSpades)},
       0b01111, 0b11111, false},
  };
  TTrainerForm& trainer = OpenTrainer();
  ClickInTrainer("Hints");
  const StrategyEngine engine(MachinePays());
  DrawRational cost;
  for (const DealCase& c : cases) {
    SCOPED_TRACE(c.what);
    const RankedHolds ranked = engine.Analyse(c.dealt);
    if (c.best) {
      ASSERT_EQ(ranked[0].hold, *c.best);
    }
    trainer.HandDealt(c.dealt);
    EXPECT_EQ(RowHold(1), ranked[0].hold);
    EXPECT_EQ(TrainerText("Rank1Value"), ExpectedPayout(ranked[0]).Format(2));

    HeldPositions held{};
    for (int p = 1; p <= 5; ++p) held[static_cast<std::size_t>(p - 1)] = Keeps(c.chosen, static_cast<std::size_t>(p - 1));
    trainer.HandDrawn(held, c.dealt, HandKind::Nothing);
    const auto chosen = *std::ranges::find(ranked, c.chosen, &HoldValue::hold);
    const DrawRational difference = ExpectedPayout(ranked[0]) - ExpectedPayout(chosen);
    EXPECT_EQ(difference != DrawRational{}, c.mistake);
    cost += difference;
    if (c.mistake) {
      EXPECT_EQ(TrainerText("Verdict1"), "Your hold: " + ExpectedPayout(chosen).Format(2) +
                                             " credits expected; the best: " + ExpectedPayout(ranked[0]).Format(2) + ".");
      EXPECT_EQ(TrainerText("Verdict2"), "The difference cost you " + difference.Format(2) + " credits.");
    } else {
      EXPECT_EQ(TrainerText("Verdict1"), "Your hold was the best: " + ExpectedPayout(chosen).Format(2) +
                                             " credits expected.");
    }
  }
  EXPECT_EQ(TrainerText(trainer_layout::figure::kHands), "4");
  EXPECT_EQ(TrainerText(trainer_layout::figure::kMistakes), "2");
  EXPECT_EQ(TrainerText(trainer_layout::figure::kMistakeCost), cost.Format(2));
}

TEST_F(TrainerTest, SessionFiguresFollowTheHandsPlayedAndTheOptimalReturnIsTheEngines) {
  TTrainerForm& trainer = OpenTrainer();
  const Hand royal{CardOf(10, kHearts), CardOf(11, kHearts), CardOf(12, kHearts), CardOf(13, kHearts), CardOf(1, kHearts)};
  trainer.HandDealt(royal);
  trainer.HandDrawn({true, true, true, true, true}, royal, HandKind::RoyalFlush);
  const Hand pair{CardOf(11, kSpades), CardOf(11, kClubs), CardOf(2, kHearts), CardOf(5, kDiamonds), CardOf(8, kClubs)};
  trainer.HandDealt(pair);
  trainer.HandDrawn({true, true, false, false, false}, pair, HandKind::Nothing);

  const StrategyEngine engine(MachinePays());
  const DrawRational expected = DrawRational::Whole(3000) + ExpectedPayout(engine.Analyse(pair)[0]);
  namespace figure = trainer_layout::figure;
  EXPECT_EQ(TrainerText(figure::kHands), "2");
  EXPECT_EQ(TrainerText(figure::kBet), "10");
  EXPECT_EQ(TrainerText(figure::kWon), "3000");
  EXPECT_EQ(TrainerText(figure::kActualReturn), "30000.00%");
  EXPECT_EQ(TrainerText(figure::kExpectedReturn), expected.PercentOf(10, 2) + "%");
  EXPECT_EQ(TrainerText(figure::kMistakes), "0");
  EXPECT_EQ(TrainerText(figure::kMistakeCost), "0.00");
  EXPECT_EQ(TrainerText(figure::kHits[0]), "1");
  EXPECT_EQ(TrainerText(figure::kExpected[0]), "1.00");
  EXPECT_EQ(TrainerText(figure::kHits[8]), "0");

  trainer.WaitForOptimalReturn();
  // The machine's table returns exactly 10308101037/10648093225 = 96.807013% under perfect play
  // (the strategy engine's figure, checked in its tests against brute force).
  EXPECT_EQ(TrainerText(figure::kOptimalReturn), "96.81%");
}

// Main-window frames (when, where, what) over a scripted game, hashed as they are presented.
class FrameLog : public HeadlessBackend {
 public:
  struct Entry {
    Milliseconds time;
    std::vector<Rect> areas;
    std::uint64_t pixels;
    friend bool operator==(const Entry&, const Entry&) = default;
  };
  WindowId watched = 0;
  std::vector<Entry> entries;

  void Present(WindowId window, const Surface& frame, std::span<const Rect> areas) override {
    HeadlessBackend::Present(window, frame, areas);
    if (window != watched) return;
    std::uint64_t hash = 14695981039346656037u;  // FNV-1a
    for (const TColor pixel : frame.Pixels()) hash = (hash ^ pixel) * 1099511628211u;
    entries.push_back({Now(), {areas.begin(), areas.end()}, hash});
  }
};

enum class Way { MouseTrainerNeverOpened, MouseTrainerOpenWithHints, KeysTypedIntoTheTrainer };

struct Played {
  std::vector<FrameLog::Entry> frames;
  std::vector<std::pair<std::string, Milliseconds>> sounds;
};

// Eight hands from a fixed seed, holding the same positions each time, wins counted out.
Played PlayScriptedGame(Way way) {
  FrameLog backend;
  TApplication application(backend);
  TForm1& form = application.CreateForm<TForm1>();
  form.Game().Seed(7);
  form.Show();
  backend.watched = form.Window();
  application.ProcessFor(Milliseconds{0});
  const auto key = [&](WindowId window, Key k, char c = 0) {
    backend.PressKey(k, c, {}, window);
    application.ProcessFor(Milliseconds{0});
  };
  const auto trainerWindow = [&] { return form.Trainer() != nullptr ? form.Trainer()->Window() : WindowId{0}; };
  if (way != Way::MouseTrainerNeverOpened) key(form.Window(), Key::F2);
  if (way == Way::MouseTrainerOpenWithHints) {
    if (form.Trainer() != nullptr) On<TButton>(*form.Trainer(), "Hints").Click();
  }
  const int holds[][2] = {{1, 2}, {3, 4}, {2, 5}, {1, 5}, {4, 4}, {2, 3}, {1, 1}, {3, 5}};
  int hand = 0;
  for (const auto& positions : holds) {
    const bool typed = way == Way::KeysTypedIntoTheTrainer;
    if (typed) key(trainerWindow(), Key::Character, 'd'); else key(form.Window(), Key::Return);
    for (const int p : positions) {
      if (typed) {
        key(trainerWindow(), Key::Character, static_cast<char>('0' + p));
      } else {
        const Rect card = On<TControl>(form, "CardDeck" + std::to_string(p)).BoundsRect();
        backend.Click({card.left + 40, card.top + 60}, form.Window());
      }
      application.ProcessFor(Milliseconds{600});  // two clicks on one card are no double click
    }
    if (way == Way::MouseTrainerOpenWithHints && hand == 3) key(form.Window(), Key::F2);  // closed for a while
    if (way == Way::MouseTrainerOpenWithHints && hand == 5) key(form.Window(), Key::F2);  // and opened mid-hand
    if (typed) key(trainerWindow(), Key::Character, 'd'); else key(form.Window(), Key::Return);
    application.ProcessFor(Milliseconds{4000});
    ++hand;
  }
  Played played{backend.entries, {}};
  for (const auto& sound : backend.Sounds()) played.sounds.emplace_back(sound.name, sound.start);
  return played;
}

TEST(TrainerBesideTheGame, TheMainWindowShowsAndSoundsTheSameWithTheTrainerNeverOpenedOpenOrTypedInto) {
  const Played alone = PlayScriptedGame(Way::MouseTrainerNeverOpened);
  ASSERT_GT(alone.frames.size(), 40u);
  const Played beside = PlayScriptedGame(Way::MouseTrainerOpenWithHints);
  const Played typed = PlayScriptedGame(Way::KeysTypedIntoTheTrainer);
  EXPECT_TRUE(beside.frames == alone.frames);
  EXPECT_TRUE(beside.sounds == alone.sounds);
  EXPECT_TRUE(typed.frames == alone.frames);
  EXPECT_TRUE(typed.sounds == alone.sounds);
}

}  // namespace

namespace {

// Fault: reopened, the trainer showed the deal it last saw, or its verdict, while the table
// showed another hand. Now it shows the hand on the table or nothing of a hand, and says which.
TEST_F(TrainerTest, ReopenedItShowsTheHandOnTheTableOrNothingOfAHandAndSaysWhich) {
  TTrainerForm& trainer = OpenTrainer();
  ClickInTrainer("Hints");
  Press(Key::Return);  // dealt with it open
  Press(Key::F2);
  Press(Key::Return);  // drawn with it closed
  Press(Key::F2);
  EXPECT_FALSE(RowShown(1)) << "the deal it saw is no longer on the table";
  EXPECT_EQ(TrainerText("Status"), "That hand was played with the trainer closed: not counted.");
  EXPECT_EQ(trainer.Session().Hands(), 0);

  Press(Key::Return);  // dealt and judged with it open
  Press(Key::Return);
  ASSERT_EQ(trainer.Session().Hands(), 1);
  Press(Key::F2);
  Press(Key::F2);
  EXPECT_TRUE(RowShown(1)) << "nothing was played meanwhile: its judgement still stands";
  EXPECT_EQ(TrainerText("Status"), "Judged. Deal the next hand.");

  Press(Key::F2);
  Press(Key::Return);  // a whole hand with it closed
  Press(Key::Return);
  Press(Key::F2);
  EXPECT_FALSE(RowShown(1));
  EXPECT_EQ(TrainerText("Verdict1"), "");

  Press(Key::F2);
  Press(Key::Return);  // dealt with it closed, opened before the draw: analysed, and it counts
  Press(Key::F2);
  EXPECT_EQ(RowCards(1), form.Game().State().hand);
  EXPECT_EQ(TrainerText("Status"), "Opened after the deal: this hand counts.");
  Press(Key::Return);
  EXPECT_EQ(trainer.Session().Hands(), 2);
}

// Rows write their holds as text, and the small cards paint their rank and suit in the suit's
// colour as any control paints, on the form's next paint.
TEST_F(TrainerTest, TheRowsWriteTheirHoldsAsTextAndTheSmallCardsShowRankAndSuitInColour) {
  TTrainerForm& trainer = OpenTrainer();
  ClickInTrainer("Hints");
  const Hand pair{CardOf(12, kSpades), CardOf(12, kHearts), CardOf(2, kClubs), CardOf(5, kDiamonds), CardOf(8, kClubs)};
  trainer.HandDealt(pair);
  EXPECT_EQ(TrainerText("BestText"), "Q\u2660 Q\u2665");
  EXPECT_EQ(HoldText(pair, 0), "nothing");
  EXPECT_EQ(HoldText(pair, 0b11111), "Q\u2660 Q\u2665 2\u2663 5\u2666 8\u2663");

  const Surface& screen = backend.Windows().at(trainer.Window()).screen;
  application.PaintPending();
  const auto inks = [&](std::string_view card) {
    const Rect r = On<TControl>(trainer, card).BoundsRect();
    int red = 0, black = 0;
    for (int y = r.top + 2; y < r.Bottom() - 2; ++y)
      for (int x = r.left + 2; x < r.Right() - 2; ++x) {
        const TColor pixel = screen.At(x, y);
        if (pixel == RGB(208, 0, 0)) ++red;
        if (pixel == clBlack) ++black;
      }
    return std::pair{red, black};
  };
  for (const int row : {1, 2}) {
    SCOPED_TRACE(row);
    const auto [spadeRed, spadeBlack] = inks(CardName(row, 1));
    const auto [heartRed, heartBlack] = inks(CardName(row, 2));
    EXPECT_EQ(spadeRed, 0);
    EXPECT_GT(spadeBlack, 40) << "a rank and a suit large enough to read";
    EXPECT_GT(heartRed, 40);
    EXPECT_EQ(heartBlack, 0);
  }
}

// The session's figures over deals counted by hand: pays 3000 (royal), 125 (four of a kind),
// 25 (flush) for the bet of five. Four to a flush with eight of its suit among the 47 unseen
// cards, and no straight or paying pair to draw to, is worth 8 * 25 / 47.
TEST_F(TrainerTest, SessionFiguresOfAScriptedSessionMatchTheHandCountedValues) {
  TTrainerForm& trainer = OpenTrainer();
  const Hand royal{CardOf(10, kHearts), CardOf(11, kHearts), CardOf(12, kHearts), CardOf(13, kHearts), CardOf(1, kHearts)};
  trainer.HandDealt(royal);
  trainer.HandDrawn({true, true, true, true, true}, royal, HandKind::RoyalFlush);
  const Hand flush{CardOf(2, kSpades), CardOf(4, kSpades), CardOf(7, kSpades), CardOf(9, kSpades), CardOf(13, kSpades)};
  trainer.HandDealt(flush);
  trainer.HandDrawn({true, true, true, true, false}, flush, HandKind::Nothing);  // the king thrown: a mistake
  EXPECT_EQ(TrainerText("Verdict2"), "The difference cost you 20.74 credits.");
  EXPECT_EQ(TrainerText("Why1"), "Flush (line 6) beats Four to a flush, no high card (line 19) on this table.");
  const Hand kings{CardOf(13, kSpades), CardOf(13, kHearts), CardOf(13, kClubs), CardOf(13, kDiamonds), CardOf(2, kSpades)};
  trainer.HandDealt(kings);
  trainer.HandDrawn({true, true, true, true, false}, kings, HandKind::FourOfAKind);  // as good as keeping all five

  namespace figure = trainer_layout::figure;
  EXPECT_EQ(TrainerText(figure::kHands), "3");
  EXPECT_EQ(TrainerText(figure::kBet), "15");
  EXPECT_EQ(TrainerText(figure::kWon), "3125");
  EXPECT_EQ(TrainerText(figure::kActualReturn), "20833.33%");    // 3125 / 15
  EXPECT_EQ(TrainerText(figure::kPerfectReturn), "21000.00%");   // (3000 + 25 + 125) / 15
  EXPECT_EQ(TrainerText(figure::kExpectedReturn), "20861.70%");  // (3000 + 200/47 + 125) / 15
  EXPECT_EQ(TrainerText(figure::kAccuracy), "66.67%");           // 2 of 3
  EXPECT_EQ(TrainerText(figure::kMistakes), "1");
  EXPECT_EQ(TrainerText(figure::kMistakeCost), "20.74");         // 25 - 200/47 = 975/47
  EXPECT_EQ(TrainerText(figure::kBankrolls), "1");
}

// With the warning on, the first Draw with a costly hold does not draw: it shows the best hold
// and the cost. The same hold drawn again is drawn and counted; a changed hold is judged again.
TEST_F(TrainerTest, TheWarningHoldsACostlyDrawBackOnceAndASecondDrawDrawsIt) {
  TTrainerForm& trainer = OpenTrainer();
  PressInTrainer(Key::Character, 'w');
  ASSERT_TRUE(trainer.WarnOn());
  Press(Key::Return);
  const Hand dealt = form.Game().State().hand;
  const RankedHolds ranked = StrategyEngine(MachinePays()).Analyse(dealt);
  const auto costly = std::ranges::find_if(ranked, [&](const HoldValue& v) {
    return ExpectedPayout(v) != ExpectedPayout(ranked[0]) && v.hold != 0;
  });
  ASSERT_NE(costly, ranked.end());
  const auto hold = [&](HoldMask mask) {
    for (int p = 1; p <= 5; ++p)
      if (Held(p) != Keeps(mask, static_cast<std::size_t>(p - 1))) Press(Key::Character, static_cast<char>('0' + p));
  };
  hold(costly->hold);
  Press(Key::Return);
  EXPECT_EQ(Named<TButton>("DealOrDraw").Caption(), "&Draw") << "held back";
  EXPECT_EQ(form.Game().State().hand, dealt);
  EXPECT_EQ(RowHold(1), ranked[0].hold) << "the best hold shown";
  const DrawRational cost = ExpectedPayout(ranked[0]) - ExpectedPayout(*costly);
  EXPECT_EQ(TrainerText("Verdict1"), "Wait: your hold costs " + cost.Format(2) + " credits.");

  hold(0);  // changed: judged again, and held back again unless it is worth the best
  Press(Key::Return);
  const bool zeroIsBest = ExpectedPayout(*std::ranges::find(ranked, HoldMask{0}, &HoldValue::hold)) ==
                          ExpectedPayout(ranked[0]);
  EXPECT_EQ(Named<TButton>("DealOrDraw").Caption(), zeroIsBest ? "&Deal" : "&Draw");
  if (!zeroIsBest) {
    hold(costly->hold);
    Press(Key::Return);
    EXPECT_EQ(Named<TButton>("DealOrDraw").Caption(), "&Draw");
    Press(Key::Return);
    EXPECT_EQ(Named<TButton>("DealOrDraw").Caption(), "&Deal") << "the second Draw draws";
    EXPECT_EQ(trainer.Session().Mistakes(), 1);
  }

  Press(Key::Return);  // a best hold draws at once
  hold(ranked[0].hold);
  const std::int64_t mistakes = trainer.Session().Mistakes();
  const Hand next = form.Game().State().hand;
  const RankedHolds nextRanked = StrategyEngine(MachinePays()).Analyse(next);
  hold(nextRanked[0].hold);
  Press(Key::Return);
  EXPECT_EQ(Named<TButton>("DealOrDraw").Caption(), "&Deal");
  EXPECT_EQ(trainer.Session().Mistakes(), mistakes);
}

// The review lists the session's mistakes newest first; the arrows choose one, Right or a
// click opens it in the judgement view, where the arrows step from mistake to mistake.
TEST_F(TrainerTest, TheReviewListsTheMistakesNewestFirstAndOpensEachInTheJudgement) {
  TTrainerForm& trainer = OpenTrainer();
  std::vector<Hand> mistakes;
  for (int hand = 0; hand < 3; ++hand) {
    const Hand dealt{CardOf(2 + hand, kSpades), CardOf(4 + hand, kSpades), CardOf(7, kHearts), CardOf(9, kClubs),
                     CardOf(13, kDiamonds)};
    trainer.HandDealt(dealt);
    trainer.HandDrawn({true, true, true, true, true}, dealt, HandKind::Nothing);  // keeping nothing-paying five
    mistakes.push_back(dealt);
  }
  ASSERT_EQ(trainer.Session().Mistakes(), 3);
  namespace name = trainer_layout::name;
  const auto& selection = On<TShape>(trainer, name::kListSelection);
  const auto chosenLines = [&] {
    const Rect shown = selection.BoundsRect();
    std::vector<std::size_t> lines;
    for (std::size_t line = 0; line < name::kListHold.size(); ++line) {
      const Rect r = On<TLabel>(trainer, name::kListHold[line]).BoundsRect();
      if (selection.Visible() && shown.Contains({r.left, r.top})) lines.push_back(line);
    }
    return lines;
  };

  PressInTrainer(Key::Character, 'r');
  EXPECT_EQ(TrainerText("Status"), "3 mistakes, newest first: \u2192 or a click opens one.");
  EXPECT_FALSE(RowShown(1)) << "the list stands in the place of the rows";
  for (std::size_t at = 0; at < 3; ++at) {
    SCOPED_TRACE(at);
    const Hand& dealt = mistakes[2 - at];
    const RankedHolds ranked = StrategyEngine(MachinePays()).Analyse(dealt);
    EXPECT_EQ(TrainerText(name::kListHold[2 * at]), std::to_string(at + 1) + ". " + HoldText(dealt, 31));
    EXPECT_EQ(TrainerText(name::kListValue[2 * at]), JudgeDraw(ranked, 31).cost.Format(2));
    EXPECT_EQ(TrainerText(name::kListHold[2 * at + 1]),
              "    yours " + HoldText(dealt, 31) + "; best " + HoldText(dealt, ranked[0].hold));
  }
  EXPECT_EQ(TrainerText(name::kListHold[6]), "");
  EXPECT_EQ(chosenLines(), (std::vector<std::size_t>{0, 1}));
  const std::string newestWhy = TrainerText("Why2");
  PressInTrainer(Key::Down);
  EXPECT_EQ(chosenLines(), (std::vector<std::size_t>{2, 3}));
  EXPECT_NE(TrainerText("Why2"), newestWhy) << "the wide layout judges the chosen one below the list";

  PressInTrainer(Key::Right);
  EXPECT_EQ(TrainerText("Status"), "Mistake 2 of 3, newest first; \u2190 the list.");
  EXPECT_EQ(RowCards(1), mistakes[1]);
  EXPECT_FALSE(selection.Visible());
  PressInTrainer(Key::Down);
  PressInTrainer(Key::Down);
  EXPECT_EQ(RowCards(1), mistakes[0]) << "stays on the oldest";
  EXPECT_EQ(TrainerText("Why2").substr(0, 5), "Best:");
  PressInTrainer(Key::Left);
  EXPECT_EQ(chosenLines(), (std::vector<std::size_t>{4, 5})) << "back in the list on the one it showed";

  ClickInTrainer(name::kListValue[0]);
  EXPECT_EQ(RowCards(1), mistakes[2]) << "a click opens the mistake";
  ClickInTrainer("Review");
  EXPECT_EQ(chosenLines(), (std::vector<std::size_t>{0, 1})) << "the button goes back to the list";
  PressInTrainer(Key::Escape);
  EXPECT_EQ(TrainerText("Status"), "Judged. Deal the next hand.");
}

// The narrow layout writes each mistake in four lines; the list follows the mistake chosen,
// by the keys or the wheel, and opens it with the best hold as text.
TEST_F(TrainerTest, TheNarrowReviewScrollsToTheMistakeChosen) {
  TTrainerForm& narrow = application.CreateForm<TTrainerForm>(form, trainer_layout::Width::Narrow);
  std::vector<Hand> mistakes;
  for (int hand = 0; hand < 6; ++hand) {
    const Hand dealt{CardOf(12, kSpades), CardOf(12, kHearts), CardOf(2 + hand, kClubs), CardOf(9, kDiamonds),
                     CardOf(10, kClubs)};
    narrow.HandDealt(dealt);
    narrow.HandDrawn({false, false, false, false, false}, dealt, HandKind::Nothing);  // throwing the pair away
    mistakes.push_back(dealt);
  }
  narrow.Show();
  const auto press = [&](Key key, char character = 0) {
    backend.PressKey(key, character, {}, narrow.Window());
    application.ProcessFor(Milliseconds{0});
  };
  const auto wheel = [&](int steps) {
    backend.Wheel(steps, {100, 200}, narrow.Window());
    application.ProcessFor(Milliseconds{0});
  };
  namespace name = trainer_layout::name;
  const auto line = [&](std::size_t at) { return On<TLabel>(narrow, name::kListHold[at]).Caption(); };
  press(Key::Character, 'r');
  const RankedHolds ranked = StrategyEngine(MachinePays()).Analyse(mistakes[5]);
  EXPECT_EQ(line(0), "1. " + HoldText(mistakes[5], 31));
  EXPECT_EQ(line(1), "    yours nothing");
  EXPECT_EQ(line(2), "    best Q\u2660 Q\u2665");
  EXPECT_EQ(line(3), "    cost " + JudgeDraw(ranked, 0).cost.Format(2) + " credits");
  EXPECT_EQ(line(12), "4. " + HoldText(mistakes[2], 31)) << "four to a page";
  EXPECT_FALSE(On<TLabel>(narrow, "Verdict1").Visible()) << "the list covers the judgement";

  press(Key::End);
  EXPECT_EQ(line(12), "6. " + HoldText(mistakes[0], 31)) << "scrolled to show the oldest";
  wheel(4);
  EXPECT_EQ(line(0), "2. " + HoldText(mistakes[4], 31)) << "the wheel moves the choice up, the list with it";
  wheel(-1);
  press(Key::Right);
  EXPECT_EQ(On<TLabel>(narrow, "BestText").Caption(), "Q\u2660 Q\u2665");
  EXPECT_TRUE(On<TLabel>(narrow, "Verdict2").Visible());
  EXPECT_EQ(On<TLabel>(narrow, "Status").Caption(), "Mistake 3 of 6, newest first; \u2190 the list.");
  application.PaintPending();
  for (const std::string_view label : {name::kStatus, name::kBestText})
    EXPECT_LE(On<TLabel>(narrow, label).BoundsRect().Right(), trainer_layout::kNarrowClientSize.width) << label;
}

// Every hold, best first, sixteen a page; the player's own is marked.
TEST_F(TrainerTest, TheListShowsAllThirtyTwoHoldsRankedAndMarksThePlayers) {
  TTrainerForm& trainer = OpenTrainer();
  const Hand pair{CardOf(12, kSpades), CardOf(12, kHearts), CardOf(2, kClubs), CardOf(5, kDiamonds), CardOf(8, kClubs)};
  trainer.HandDealt(pair);
  trainer.HandDrawn({false, false, false, false, false}, pair, HandKind::Nothing);
  const RankedHolds ranked = StrategyEngine(MachinePays()).Analyse(pair);
  ClickInTrainer("AllHolds");
  namespace name = trainer_layout::name;
  std::vector<std::string> lines;
  for (int page = 0; page < 2; ++page) {
    for (std::size_t line = 0; line < name::kListHold.size(); ++line) {
      lines.push_back(TrainerText(name::kListHold[line]));
      const std::size_t place = lines.size() - 1;
      EXPECT_EQ(TrainerText(name::kListValue[line]), ExpectedPayout(ranked[place]).Format(2)) << place;
    }
    ClickInTrainer("PageDown");
  }
  ASSERT_EQ(lines.size(), 32u);
  EXPECT_EQ(lines[0], "1. Q\u2660 Q\u2665");
  const auto yours = std::ranges::find(ranked, HoldMask{0}, &HoldValue::hold) - ranked.begin();
  for (std::size_t place = 0; place < lines.size(); ++place)
    EXPECT_EQ(lines[place].ends_with("\u25c0"), static_cast<std::ptrdiff_t>(place) == yours) << place;
  PressInTrainer(Key::PageUp);
  EXPECT_EQ(TrainerText(name::kListHold[0]), lines[0]);
  backend.Wheel(-2, {200, 200}, trainer.Window());  // towards the user: down, three lines a notch
  application.ProcessFor(Milliseconds{0});
  EXPECT_EQ(TrainerText(name::kListHold[0]), lines[6]);
  EXPECT_EQ(TrainerText("Status"), "Holds 7-22 of 32.");
}

// At no credits the machine says so; then, with the trainer open, N gives a new bankroll and
// the session counts it. With the trainer closed the machine's rule stays as it is.
TEST_F(TrainerTest, OutOfCreditsTheOpenTrainerOffersANewBankrollAndTheClosedOneNothing) {
  form.SetCreditsText("0");
  Run();
  const auto dealAndCloseTheBox = [&] {
    backend.PressKey(Key::Return, 0, {}, form.Window());
    backend.PressKey(Key::Return);  // answered in the box
    Run();
  };
  dealAndCloseTheBox();
  EXPECT_EQ(Text("Pot"), "0");
  TTrainerForm& trainer = OpenTrainer();
  PressInTrainer(Key::Character, 'n');
  EXPECT_EQ(Text("Pot"), "0") << "nothing is offered before the machine's message";
  dealAndCloseTheBox();
  EXPECT_TRUE(On<TButton>(trainer, "NewBankroll").Visible());
  PressInTrainer(Key::Character, 'n');
  EXPECT_EQ(Text("Pot"), "100");
  EXPECT_EQ(trainer.Session().Bankrolls(), 2);
  EXPECT_FALSE(On<TButton>(trainer, "NewBankroll").Visible());
  PressInTrainer(Key::Character, 'n');
  EXPECT_EQ(Text("Pot"), "100");
}

// The layout changes under the trainer's state: the other layout's controls show what the
// trainer showed, its window takes their size, and they answer the keys.
TEST_F(TrainerTest, ChangingTheLayoutKeepsWhatTheTrainerShows) {
  TTrainerForm& trainer = OpenTrainer();
  PressInTrainer(Key::Character, 'h');
  PressInTrainer(Key::Character, 'w');
  Press(Key::Return);
  const HoldMask best = RowHold(1);
  const std::string bestText = TrainerText("BestText");
  const std::string status = TrainerText("Status");
  const auto expectShownAsWhole = [&](const char* when) {
    application.PaintPending();
    const Surface painted = backend.Windows().at(trainer.Window()).screen;
    trainer.Invalidate();
    trainer.Update();
    EXPECT_TRUE(painted == backend.Windows().at(trainer.Window()).screen) << when;
  };

  trainer.SetLayoutWidth(trainer_layout::Width::Narrow);
  const Rect narrow = backend.Windows().at(trainer.Window()).bounds;
  EXPECT_EQ((Size{narrow.width, narrow.height}), trainer_layout::kNarrowClientSize);
  EXPECT_EQ(trainer.Find<TSmallCard>(CardName(1, 1)), nullptr) << "the wide layout's rows are gone";
  EXPECT_EQ(On<TButton>(trainer, "Hints").Caption(), "&Hints: on");
  EXPECT_EQ(On<TButton>(trainer, "Warn").Caption(), "&Warn: on");
  EXPECT_EQ(TrainerText("BestText"), bestText);
  EXPECT_EQ(TrainerText("Status"), status);
  expectShownAsWhole("narrow");

  for (int p = 1; p <= 5; ++p)
    if (Keeps(best, static_cast<std::size_t>(p - 1))) Press(Key::Character, static_cast<char>('0' + p));
  Press(Key::Return);
  const std::string verdict = TrainerText("Verdict1");
  EXPECT_TRUE(verdict.starts_with("Your hold was the best")) << verdict;
  EXPECT_TRUE(TrainerText("SessionLine").starts_with("1 hand,"));

  trainer.SetLayoutWidth(trainer_layout::Width::Wide);
  const Rect wide = backend.Windows().at(trainer.Window()).bounds;
  EXPECT_EQ((Size{wide.width, wide.height}), trainer_layout::kWideClientSize);
  EXPECT_EQ((Point{wide.left, wide.top}), (Point{narrow.left, narrow.top})) << "the corner stays";
  EXPECT_EQ(RowHold(1), best);
  EXPECT_EQ(TrainerText("Verdict1"), verdict);
  EXPECT_EQ(TrainerText("Hands"), "1");
  expectShownAsWhole("wide");
  PressInTrainer(Key::Character, 'h');
  EXPECT_FALSE(trainer.HintsOn()) << "the new Hints button answers its key";
}

// The narrow layout's review shows fewer mistakes a page: the one chosen stays in view, framed.
TEST_F(TrainerTest, ChangingTheLayoutKeepsTheChosenMistakeInView) {
  TTrainerForm& trainer = OpenTrainer();
  for (int hand = 0; hand < 6; ++hand) {
    const Hand dealt{CardOf(2 + hand, kSpades), CardOf(4 + hand, kSpades), CardOf(7, kHearts), CardOf(9, kClubs),
                     CardOf(13, kDiamonds)};
    trainer.HandDealt(dealt);
    trainer.HandDrawn({true, true, true, true, true}, dealt, HandKind::Nothing);
  }
  PressInTrainer(Key::Character, 'r');
  PressInTrainer(Key::End);
  const std::string oldest = TrainerText("ListHold11");  // the sixth mistake's first line
  ASSERT_TRUE(oldest.starts_with("6. ")) << oldest;

  trainer.SetLayoutWidth(trainer_layout::Width::Narrow);
  const auto& selection = On<TShape>(trainer, trainer_layout::name::kListSelection);
  ASSERT_TRUE(selection.Visible());
  const Rect chosen = selection.BoundsRect();
  const Rect last = On<TLabel>(trainer, "ListHold16").BoundsRect();
  EXPECT_TRUE(chosen.Contains({last.left, last.top})) << "the sixth of four a page ends the page";
  EXPECT_EQ(TrainerText("ListHold13"), oldest);
}

// Both layouts fit their fixed client sizes, and the narrow one shows the best hold as text
// with its value, the verdict and the session in a line.
TEST_F(TrainerTest, BothLayoutsFitTheirClientSizeAndTheNarrowOneWritesTheBestHold) {
  for (const auto width : {trainer_layout::Width::Wide, trainer_layout::Width::Narrow}) {
    const Size size = trainer_layout::ClientSize(width);
    for (const auto& entry : trainer_layout::Components(width)) {
      SCOPED_TRACE(std::string(entry.name));
      EXPECT_LE(entry.bounds.left + entry.bounds.width, size.width);
      EXPECT_LE(entry.bounds.top + entry.bounds.height, size.height);
    }
  }
  EXPECT_LE(trainer_layout::kNarrowClientSize.width + 813, 1024 - 8) << "beside the game at 1024 wide";
  TTrainerForm& narrow = application.CreateForm<TTrainerForm>(form, trainer_layout::Width::Narrow);
  const Hand pair{CardOf(12, kSpades), CardOf(12, kHearts), CardOf(2, kClubs), CardOf(5, kDiamonds), CardOf(8, kClubs)};
  narrow.HandDealt(pair);
  narrow.HandDrawn({true, false, false, false, false}, pair, HandKind::Nothing);
  const RankedHolds ranked = StrategyEngine(MachinePays()).Analyse(pair);
  EXPECT_EQ(On<TLabel>(narrow, "BestText").Caption(), "Q\u2660 Q\u2665");
  EXPECT_EQ(On<TLabel>(narrow, "Rank1Value").Caption(), ExpectedPayout(ranked[0]).Format(2) + " credits");
  EXPECT_TRUE(On<TLabel>(narrow, "Verdict2").Caption().starts_with("The difference cost you"));
  EXPECT_TRUE(On<TLabel>(narrow, "SessionLine").Caption().starts_with("1 hand, accuracy 0.00%, cost "));
  narrow.Show();
  application.PaintPending();
  for (const auto& component : narrow.Components()) {
    const auto* label = dynamic_cast<const TLabel*>(component.get());
    if (label != nullptr && label->Visible()) {
      EXPECT_LE(label->BoundsRect().Right(), trainer_layout::kNarrowClientSize.width) << label->Name();
    }
  }
}

// The chart's words fit the lines each layout gives them: on the example deal of every line of
// the chart, drawn with its best hold and with the next; and on deals where a penalty decides,
// where they still name the penalty cards.
TEST_F(TrainerTest, TheChartsWordsFitBothLayoutsAndNameThePenaltyCard) {
  struct Draw {
    Hand dealt;
    HoldMask kept;
    std::string penaltyCards;  // what the last line names, if anything
  };
  std::vector<Draw> draws;
  const StrategyEngine engine(MachinePays());
  for (const ChartLine& line : MachineChart().Lines()) {
    const RankedHolds ranked = engine.Analyse(line.example);
    draws.push_back({line.example, ranked[0].hold, ""});
    draws.push_back({line.example, ranked[1].hold, ""});
  }
  for (const auto& [dealt, kept, cards] : {std::tuple{"As Ts Js 5s 2h", "As Ts Js", "5\u2660"},
                                           std::tuple{"4h 5h 6h 2s Jc", "Jc", "2\u2660"},
                                           std::tuple{"Js Kh 8d 4c 2c", "Js", "K\u2665 and 8\u2666"}})
    draws.push_back({ParseHand(dealt), HoldOfCards(ParseHand(dealt), kept), cards});

  for (const auto width : {trainer_layout::Width::Wide, trainer_layout::Width::Narrow}) {
    TTrainerForm& trainer = application.CreateForm<TTrainerForm>(form, width);
    for (const Draw& draw : draws) {
      SCOPED_TRACE(Describe(draw.dealt) + (width == trainer_layout::Width::Wide ? ", wide" : ", narrow"));
      HeldPositions held{};
      for (std::size_t at = 0; at < held.size(); ++at) held[at] = Keeps(draw.kept, at);
      trainer.HandDealt(draw.dealt);
      trainer.HandDrawn(held, draw.dealt, HandKind::Nothing);
      for (const std::string_view name : trainer_layout::name::kJudgement) {
        const auto& label = On<TLabel>(trainer, name);
        const auto lines = WrapText(label.Font(), label.Caption(), label.Width());
        EXPECT_LE(static_cast<int>(lines.size()) * LineHeight(label.Font()), label.Height()) << label.Caption();
      }
      const std::string why = TrainerTextOf(trainer, "Why1");
      EXPECT_TRUE(why.find("line") != std::string::npos || why.starts_with("Line")) << why;
      EXPECT_NE(TrainerTextOf(trainer, "Why2").find(draw.penaltyCards), std::string::npos);
    }
  }
}

}  // namespace
