// Hands played in the real window on the virtual clock: what the player sees and hears when.
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "Form1Fixture.h"
#include "game/HandEvaluator.h"

namespace {

class GamePlayTest : public Form1Fixture {
 protected:
  // Deals until the dealt hand pays exactly `payout` when all five are held.
  void DealUntilTheHandPays(int payout) {
    // Seeds are tried from 1 upward. The credits are reset each time, so the bets never run out.
    for (std::uint64_t seed = 1;; ++seed) {
      form.SetCreditsText("100");
      form.Game().Seed(seed);
      Press(Key::Return);
      WinMarks marks{};
      // EvaluateHand needs a marks array to write into. Only its payout is compared here.
      if (EvaluateHand(form.Game().State().hand, marks) == payout) return;
      // With nothing held, the draw replaces all five cards. Run lets the follow-up work finish
      // before the next seed.
      Press(Key::Return);  // draw, and deal again
      Run();
    }
  }

  void HoldAll() {
    // Each card is clicked once after the deal, which toggles all five to held.
    for (const std::string_view card : layout::name::kCards) Click(card);
  }

  // Returns the recorded sounds with the given name, in the order they were played.
  std::vector<HeadlessBackend::PlayedSound> SoundsNamed(std::string_view name) const {
    std::vector<HeadlessBackend::PlayedSound> found;
    std::ranges::copy_if(backend.Sounds(), std::back_inserter(found),
                         [name](const auto& sound) { return sound.name == name; });
    return found;
  }

  TTimer& Timer() const { return Named<TTimer>("Timer1"); }
};

TEST_F(GamePlayTest, DealPacesTheCardsByTheirSoundAndTakesTheBet) {
  backend.ClearRecords();
  Press(Key::Return);
  EXPECT_EQ(Text("Pot"), "95");
  EXPECT_EQ(Text("HoldOrDraw"), "Hold or Draw");
  EXPECT_EQ(Named<TButton>("DealOrDraw").Caption(), "&Draw");
  const auto cards = SoundsNamed("CARD.WAV");
  // The deal plays Deal.wav first, then one CARD.WAV per card.
  ASSERT_EQ(cards.size(), 5u);
  EXPECT_EQ(backend.Sounds().front().name, "Deal.wav");
  for (std::size_t i = 1; i < cards.size(); ++i) {
    EXPECT_TRUE(cards[i - 1].waited);
    // Each card sound is waited for and starts when the previous one ends: start[i] = start[i-1] +
    // duration[i-1].
    EXPECT_EQ(cards[i].start, cards[i - 1].start + cards[i - 1].duration) << "card " << i + 1;
  }
}

TEST_F(GamePlayTest, FirstCardReachesTheScreenTogetherWithTheCreditsAndThePrompt) {
  Press(Key::Return);
  // The draw that follows keeps card 1 held, so the next deal has a Hold1 label to hide.
  Click("CardDeck1");  // hold the first position so the next deal must hide its label
  Press(Key::Return);
  // Five seconds let the count-up and blinking settle before the screen is captured.
  application.ProcessFor(Milliseconds{5000});
  const Surface before = backend.TopWindow()->screen;
  // From here on, each presented frame keeps a copy of its pixels, so the first frame of the deal
  // can be compared with the capture.
  backend.RecordFramePixels(true);
  backend.ClearRecords();

  const cdCardDeck firstBefore = Card(1);
  Press(Key::Return);
  ASSERT_NE(Card(1), firstBefore) << "the seed deals a new first card";

  const auto& frames = backend.Frames();
  ASSERT_FALSE(frames.empty());
  const Surface& first = frames.front().pixels;
  // Reports whether any pixel inside r differs between the capture and the deal's first frame.
  // Right() and Bottom() are exclusive.
  auto changed = [&](const Rect& r) {
    for (int y = r.top; y < r.Bottom(); ++y)
      for (int x = r.left; x < r.Right(); ++x)
        if (first.At(x, y) != before.At(x, y)) return true;
    return false;
  };
  EXPECT_TRUE(changed(Named<TControl>("Pot").BoundsRect().Union({600, 133, 49, 37})));
  EXPECT_TRUE(changed(Named<TControl>("HoldOrDraw").BoundsRect()));
  EXPECT_TRUE(changed(Rect{103, 194, 36, 19})) << "Hold1 disappears with the first card";
  EXPECT_TRUE(changed(Rect{60, 230, 120, 170})) << "the first card";
  // The fifth card's area is unchanged in the first frame, so the cards appear one at a time.
  EXPECT_FALSE(changed(Rect{600, 230, 120, 170})) << "the fifth card comes later";
  EXPECT_EQ(frames.front().time, SoundsNamed("CARD.WAV").front().start)
      << "on the screen before its sound starts";
}

TEST_F(GamePlayTest, JacksOrBetterCountsUpOneCreditEvery200MsThenCloses) {
  // A hand paying 5 is dealt, and all five cards are held so the draw keeps it.
  DealUntilTheHandPays(5);
  HoldAll();
  const int before = std::stoi(Text("Pot"));
  backend.ClearRecords();
  Press(Key::Return);  // draw: nothing replaced

  const auto win = SoundsNamed("Win.wav");
  ASSERT_EQ(win.size(), 1u);
  // The count-up starts when the win sound ends.
  const Milliseconds start = win[0].start + win[0].duration;
  application.ProcessFor(Milliseconds{1100});

  const auto coins = SoundsNamed("Coin.wav");
  ASSERT_EQ(coins.size(), 5u);
  // Coin i starts 200 ms after the previous one: the fourth, i=3, starts at start+600.
  for (std::size_t i = 0; i < coins.size(); ++i) EXPECT_EQ(coins[i].start, start + Milliseconds{200} * i);
  const auto closing = SoundsNamed("Money.wav");
  ASSERT_EQ(closing.size(), 1u);
  // The closing sound comes 1000 ms after the start, and the timer then switches to an 800 ms
  // interval for blinking.
  EXPECT_EQ(closing[0].start, start + Milliseconds{1000});
  EXPECT_EQ(Timer().Interval(), Milliseconds{800});
  EXPECT_EQ(std::stoi(Text("Pot")), before + 5);

  // Only the two cards of the pair blink.
  const WinMarks marks = form.Game().State().winMarks;
  EXPECT_EQ(std::ranges::count(marks, true), 2);
  int backsSeen = 0;
  // Cards whose mark is not set must never show the back. backsSeen is a total over both 800 ms
  // ticks.
  for (int tick = 0; tick < 2; ++tick) {
    application.ProcessFor(Milliseconds{800});
    for (int p = 1; p <= 5; ++p) {
      const bool back = Card(p) == cdCardBack7;
      if (!marks[static_cast<std::size_t>(p - 1)]) {
        EXPECT_FALSE(back) << p;
      }
      backsSeen += back ? 1 : 0;
    }
  }
  EXPECT_EQ(backsSeen, 2);
}

TEST_F(GamePlayTest, DealDuringTheCountUpPaysTheRestAtOnceWithoutAClosingSound) {
  DealUntilTheHandPays(20);
  HoldAll();
  const int before = std::stoi(Text("Pot"));
  Press(Key::Return);
  // In 450 ms, coins at 0, 200 and 400 ms have counted three credits.
  application.ProcessFor(Milliseconds{450});  // three credits counted
  EXPECT_EQ(std::stoi(Text("Pot")), before + 3);
  EXPECT_TRUE(std::ranges::all_of(form.Game().State().winMarks, std::identity{})) << "a straight blinks all five";

  backend.ClearRecords();
  Press(Key::Return);
  // Dealing mid-count credits the remaining 17 at once and takes the new bet of 5: before + 20 -
  // 5.
  EXPECT_EQ(std::stoi(Text("Pot")), before + 20 - 5);
  // The timer is stopped, so no closing or other follow-up sound plays later.
  EXPECT_FALSE(Timer().Enabled());
  application.ProcessFor(Milliseconds{3000});
  EXPECT_TRUE(SoundsNamed("Money.wav").empty());
  EXPECT_TRUE(SoundsNamed("Happy.wav").empty());
}

TEST_F(GamePlayTest, WithoutCreditsDealShowsTheBustedWarningUntilItIsClosed) {
  form.SetCreditsText("0");
  Run();
  // The warning box must close the same way whether it is answered with Return or Escape.
  for (const Key close : {Key::Return, Key::Escape}) {
    backend.ClearRecords();
    // Keys are queued on the backend and only handled when Run processes them.
    backend.PressKey(Key::Return);  // Deal, which opens the box
    backend.PressKey(close);        // answered in the box
    Run();

    const auto box = std::ranges::find_if(backend.Windows(), [](const auto& w) { return w.second.title == "Warning"; });
    ASSERT_NE(box, backend.Windows().end());
    // Once closed, the box leaves the game unchanged: the pot stays 0, jokers are still shown, and
    // Deal.wav is the only sound.
    EXPECT_FALSE(box->second.open);
    EXPECT_EQ(Text("Pot"), "0");
    EXPECT_EQ(Card(1), cdJoker);
    EXPECT_EQ(Text("HoldOrDraw"), "Deal Cards -->");
    ASSERT_EQ(backend.Sounds().size(), 1u);
    EXPECT_EQ(backend.Sounds()[0].name, "Deal.wav");
  }
}

TEST_F(GamePlayTest, ASignalEndsTheProgramEvenUnderTheBustedWarning) {
  form.SetCreditsText("0");
  backend.PressKey(Key::Return);  // Deal, which opens the box
  // A quit request still ends the program while the warning box is open.
  backend.RequestQuit();
  Run();
  EXPECT_TRUE(application.Terminated());
}

TEST_F(GamePlayTest, InputDuringAWaitingSoundIsHandledAfterwardsInOrder) {
  // A storm of keys queued while the deal's card sounds block: each one handled, once.
  backend.PressKey(Key::Return);
  // Return and three 'd' presses give four Deal/Draw presses. Each one plays Deal.wav, and the
  // even count leaves the caption at "&Deal".
  for (int i = 0; i < 3; ++i) backend.PressKey(Key::Character, 'd');
  Run();
  EXPECT_EQ(std::ranges::count(backend.Sounds(), "Deal.wav", &HeadlessBackend::PlayedSound::name), 4);
  EXPECT_EQ(Named<TButton>("DealOrDraw").Caption(), "&Deal") << "deal, draw, deal, draw";
}

TEST_F(GamePlayTest, ClicksQueuedDuringTheDealsSoundsAreHandledAfterTheDealOnce) {
  // The clicks and the 'd' below are queued behind the deal's blocking card sounds.
  backend.PressKey(Key::Return);             // deal: five waiting card sounds
  backend.Click(CentreOf("CardDeck2"));      // made while the cards were still coming
  backend.Click(CentreOf("CardDeck4"));
  backend.PressKey(Key::Character, 'd');     // and the draw
  Run();

  EXPECT_TRUE(Held(2));
  EXPECT_TRUE(Held(4));
  EXPECT_FALSE(Held(1));
  EXPECT_EQ(std::ranges::count(backend.Sounds(), "HOLD.WAV", &HeadlessBackend::PlayedSound::name), 2);
  // Five card sounds for the deal and one for each of the three cards the draw replaced.
  EXPECT_EQ(std::ranges::count(backend.Sounds(), "CARD.WAV", &HeadlessBackend::PlayedSound::name), 5 + 3)
      << "the draw replaced the three cards not held";
  EXPECT_EQ(Named<TButton>("DealOrDraw").Caption(), "&Deal");
}

// A quit (true) or a close of the window (false) asked for while the deal's first sound plays.
class EndDuringTheDealTest : public GamePlayTest, public testing::WithParamInterface<bool> {};

TEST_P(EndDuringTheDealTest, EndsTheProgramWithoutWaitingForTheSounds) {
  const Milliseconds start = backend.Now();
  bool asked = false;
  // std::exchange returns the previous flag, so only the first sound played triggers the quit or
  // close.
  backend.onPlay = [&](std::string_view) {
    if (std::exchange(asked, true)) return;
    if (GetParam()) {
      backend.RequestQuit();
    } else {
      backend.RequestClose(form.Window());
    }
  };
  backend.PressKey(Key::Return);  // deal: five waiting card sounds
  // A zero-length ProcessFor handles the queued work without advancing the virtual clock.
  application.ProcessFor(Milliseconds{0});

  EXPECT_TRUE(application.Terminated());
  // An unchanged clock shows that no card sound was waited out once the end was requested.
  EXPECT_EQ(backend.Now(), start) << "a card sound was waited for";
  EXPECT_EQ(SoundsNamed("CARD.WAV").size(), 1u) << "nothing more is played once the end is asked for";
  EXPECT_EQ(Text("Pot"), "95");
  // The bet is taken and the fifth card is dealt even though the program is ending.
  EXPECT_NE(Card(5), cdJoker) << "the deal itself still completes";
}

// Runs the test once with a quit request (true) and once with a window close (false).
INSTANTIATE_TEST_SUITE_P(QuitOrClose, EndDuringTheDealTest, testing::Bool());

}  // namespace
