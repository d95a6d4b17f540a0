// The trainer window beside the real main window on the headless back end: opening and
// closing it, the game's keys, what it advises and judges, and that the main window stays
// exactly as it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Form1Fixture.h"
#include "app/TrainerForm.h"
#include "app/TrainerLayout.h"
#include "platform/Shape.h"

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

  std::string TrainerText(std::string_view label) const { return On<TLabel>(Trainer(), label).Caption(); }
  bool RowShown(int row) const {
    return On<TCardDeck>(Trainer(), trainer_layout::RowName("Card", row, 1)).Visible();
  }
  // The hold row 1..4 marks, and the cards it shows.
  HoldMask RowHold(int row) const {
    HoldMask hold = 0;
    for (int p = 1; p <= 5; ++p)
      if (On<TShape>(Trainer(), trainer_layout::RowName("Frame", row, p)).Visible())
        hold = static_cast<HoldMask>(hold | (1u << (p - 1)));
    return hold;
  }
  Hand RowCards(int row) const {
    Hand cards{};
    for (int p = 1; p <= 5; ++p)
      cards[static_cast<std::size_t>(p - 1)] =
          On<TCardDeck>(Trainer(), trainer_layout::RowName("Card", row, p)).Value();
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
            (Rect{game.Right(), game.top, trainer_layout::kClientSize.width, trainer_layout::kClientSize.height}));
  EXPECT_EQ(game.Right() + trainer_layout::kClientSize.width, 1280);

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
  // The trainer's own keys stay its own: Enter presses its focused Hints button.
  PressInTrainer(Key::Return);
  EXPECT_TRUE(Trainer().HintsOn());
  EXPECT_EQ(Named<TButton>("DealOrDraw").Caption(), "&Deal");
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
    EXPECT_EQ(TrainerText(trainer_layout::RowValueName(row)),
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
      rows = rows.Union(On<TShape>(trainer, trainer_layout::RowName("Frame", row, p)).BoundsRect());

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
    trainer.HandDrawn(held, c.dealt, 0);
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
  trainer.HandDrawn({true, true, true, true, true}, royal, 3000);
  const Hand pair{CardOf(11, kSpades), CardOf(11, kClubs), CardOf(2, kHearts), CardOf(5, kDiamonds), CardOf(8, kClubs)};
  trainer.HandDealt(pair);
  trainer.HandDrawn({true, true, false, false, false}, pair, 0);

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
  EXPECT_EQ(TrainerText("Hits1"), "1");
  EXPECT_EQ(TrainerText("Expected1"), "1.00");
  EXPECT_EQ(TrainerText("Hits9"), "0");

  trainer.WaitForOptimalReturn();
  char optimal[32];
  std::snprintf(optimal, sizeof optimal, "%.2f%%", AnalyseGame(engine, 5, 1).returnRate * 100);
  EXPECT_EQ(TrainerText(figure::kOptimalReturn), optimal);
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
