// The rules of the game against a window that only records what was done to it.
#include "game/DrawPokerGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

#include "game/Cues.h"
#include "support/FakeGameWindow.h"
#include "support/Soak.h"

namespace {

// Each test gets a fresh recording window and a game bound to it. FormCreate runs first, and the
// fixed seed makes every test's deals the same on each run, so the checks that depend on a
// particular hand are repeatable.
class DrawPokerGameTest : public testing::Test {
 protected:
  DrawPokerGameTest() {
    game.FormCreate();
    game.Seed(1);
  }

  // Slot 0 of window.cards is skipped because positions are numbered 1 to 5 throughout. As a set,
  // a repeated card collapses, so a size of five means five different cards.
  std::set<cdCardDeck> Cards() const { return {window.cards.begin() + 1, window.cards.end()}; }

  // Deals and draws until a hand pays, holding nothing; returns the payout.
  int PlayUntilWin() {
    // Credits are reset to "100" each round so the loop never meets the no-money warning. The two
    // clicks deal and then draw holding nothing, and an enabled timer is the sign that the drawn
    // hand paid. For a hand paying 5 the draw leaves credits at 96 and pendingWin at 4, so 5 is
    // returned.
    for (;;) {
      window.credits = "100";
      game.DealOrDrawClick();
      game.DealOrDrawClick();
      if (window.timerEnabled) return game.State().pendingWin + 1;  // one tick already paid
    }
  }

  // Each tick moves one credit from pendingWin to the credits. This stops when none is left, so it
  // never runs the closing tick and leaves winInProgress set.
  void TickUntilCounted() {
    while (game.State().pendingWin > 0) game.Timer1Timer();
  }

  // Members are built in declaration order, so the window exists before the game that is given it.
  FakeGameWindow window;
  DrawPokerGame game{window};
};

TEST_F(DrawPokerGameTest, FirstDealTakesTheBetAndDealsFiveDifferentCards) {
  ASSERT_EQ(window.credits, "100");
  game.DealOrDrawClick();

  EXPECT_EQ(window.credits, "95");
  EXPECT_EQ(Cards().size(), 5u);
  EXPECT_TRUE(std::ranges::all_of(Cards(), [](cdCardDeck c) { return c >= 1 && c <= 52; }));
  EXPECT_EQ(window.caption, "&Draw");
  EXPECT_EQ(window.prompt, "Hold or Draw");
  EXPECT_TRUE(std::ranges::none_of(window.holds, std::identity{}));
  const std::vector<std::string> expected{"Deal.wav", "CARD.WAV", "CARD.WAV", "CARD.WAV", "CARD.WAV", "CARD.WAV"};
  EXPECT_EQ(window.CueNames(), expected);
  EXPECT_FALSE(window.cues[0].wait);
  // The deal sound is started without waiting, while each of the five card sounds is marked to
  // wait.
  EXPECT_TRUE(std::ranges::all_of(window.cues.begin() + 1, window.cues.end(), &FakeGameWindow::CuePlayed::wait));
}

TEST_F(DrawPokerGameTest, CardClicksWhileWaitingToDealChangeNothing) {
  // Before the first deal the game is waiting to deal, so a hold click neither holds nor sounds.
  game.HoldButton1Click("CardDeck3");
  EXPECT_FALSE(window.holds[3]);
  EXPECT_TRUE(window.cues.empty());
}

TEST_F(DrawPokerGameTest, CardClicksToggleTheHoldOfThePositionInTheLastCharacterOfTheName) {
  game.DealOrDrawClick();
  window.cues.clear();
  // Only the last character of the sender picks the position. CardDeck1 toggles position 1 on and
  // then off again, and the other two set 4 and 5, giving three hold sounds and one unhold sound.
  for (std::string_view sender : {"CardDeck1", "HoldButton4", "ClearButtonImage5", "CardDeck1"}) {
    game.HoldButton1Click(sender);
  }
  EXPECT_FALSE(window.holds[1]);
  EXPECT_TRUE(window.holds[4]);
  EXPECT_TRUE(window.holds[5]);
  const std::vector<std::string> expected{"HOLD.WAV", "HOLD.WAV", "HOLD.WAV", "UNHOLD.WAV"};
  EXPECT_EQ(window.CueNames(), expected);
}

TEST_F(DrawPokerGameTest, DrawingWithAllHeldReplacesNothingAndStillScores) {
  game.DealOrDrawClick();
  for (char p = '1'; p <= '5'; ++p) game.HoldButton1Click(std::string("CardDeck") + p);
  const auto dealt = window.cards;
  const int changes = window.cardChanges;
  window.cues.clear();

  game.DealOrDrawClick();

  // The expected payout comes from evaluating the final hand, since which hand the seed deals is
  // not spelt out here.
  WinMarks marks{};
  const int payout = EvaluateHand(game.State().hand, marks);
  EXPECT_EQ(window.cards, dealt);
  EXPECT_EQ(std::ranges::count(window.CueNames(), "CARD.WAV"), 0);
  EXPECT_EQ(window.timerEnabled, payout != 0);
  // Only a losing hand is required to leave the count of card changes untouched.
  if (payout == 0) {
    EXPECT_EQ(window.cardChanges, changes);
  }
  EXPECT_EQ(window.caption, "&Deal");
  EXPECT_EQ(window.prompt, "");
  EXPECT_TRUE(std::ranges::all_of(window.holds.begin() + 1, window.holds.end(), std::identity{}))
      << "hold labels stay visible until the next deal";
}

TEST_F(DrawPokerGameTest, ReplacementsNeverRepeatACardDealtEarlierInTheHand) {
  // Each hand holds one position, cycling from 1 to 5, so four cards are replaced. The five dealt
  // plus four replacements must be nine different codes, and any repeat shrinks the set below
  // nine.
  for (int hand = 0; hand < 2000; ++hand) {
    window.credits = "100";
    game.DealOrDrawClick();
    std::set<cdCardDeck> seen = Cards();
    game.HoldButton1Click("CardDeck" + std::to_string(hand % 5 + 1));
    game.DealOrDrawClick();
    // The hand, not the screen: a win may already show card backs.
    for (std::size_t p = 0; p < 5; ++p) {
      // holds is indexed from 1, so position p of the hand is holds[p + 1].
      if (!window.holds[p + 1]) seen.insert(game.State().hand[p]);
    }
    ASSERT_EQ(seen.size(), 9u) << "hand " << hand;
  }
}

TEST_F(DrawPokerGameTest, PresentationCountsOneCreditATickThenClosesAndSlowsDown) {
  const int payout = PlayUntilWin();
  // 95 after the bet of 5, plus the one credit counted at the draw. Counting runs at 200 between
  // ticks, and the closing tick slows it to 800.
  EXPECT_EQ(window.credits, std::to_string(95 + 1));
  EXPECT_EQ(window.timerInterval, 200);
  EXPECT_TRUE(window.timerEnabled);
  EXPECT_EQ(window.CueNames().back(), "Coin.wav");

  TickUntilCounted();
  EXPECT_EQ(window.credits, std::to_string(95 + payout));
  EXPECT_TRUE(game.State().winInProgress);

  game.Timer1Timer();  // the closing tick
  EXPECT_EQ(window.timerInterval, 800);
  EXPECT_FALSE(game.State().winInProgress);
  EXPECT_EQ(window.CueNames().back(), "Money.wav");

  window.cues.clear();
  // After the closing tick the timer keeps running for the blinking alone, which neither sounds
  // nor pays.
  game.Timer1Timer();  // blinking only
  EXPECT_TRUE(window.cues.empty());
  EXPECT_EQ(window.credits, std::to_string(95 + payout));
}

TEST_F(DrawPokerGameTest, BlinkingShowsTheCardBackOnMarkedPositionsOnly) {
  PlayUntilWin();
  const WinMarks marks = game.State().winMarks;
  const Hand hand = game.State().hand;
  for (int tick = 0; tick < 4; ++tick) {
    // The phase is read before the tick because the tick draws by the phase it starts in: with
    // backs set, marked positions show cdCardBack7 and the rest show their card. Four ticks cover
    // each phase twice.
    const bool backs = game.State().flashPhase;
    game.Timer1Timer();
    for (std::size_t p = 0; p < 5; ++p) {
      const cdCardDeck shown = window.cards[p + 1];
      EXPECT_EQ(shown, marks[p] && backs ? cdCardBack7 : hand[p]) << "tick " << tick << " position " << p + 1;
    }
  }
}

TEST_F(DrawPokerGameTest, ClosingSoundsAlternateOnlyOverClosingsThatWereHeard) {
  PlayUntilWin();
  TickUntilCounted();
  game.Timer1Timer();
  EXPECT_EQ(window.CueNames().back(), "Money.wav");

  // A win stopped during its count-up plays no closing sound and leaves the alternation.
  PlayUntilWin();
  // Dealing while this second win is still counting cuts it short. No closing sound plays, so the
  // toggle stays as the first closing left it.
  game.DealOrDrawClick();
  EXPECT_TRUE(game.State().endSoundToggle);

  // That deal began a new hand, so this click draws it before PlayUntilWin starts dealing again.
  game.DealOrDrawClick();  // finish that hand's draw
  PlayUntilWin();
  TickUntilCounted();
  game.Timer1Timer();
  EXPECT_EQ(window.CueNames().back(), "Happy.wav");
}

TEST_F(DrawPokerGameTest, DealDuringTheCountUpPaysTheRemainderAtOnce) {
  const int payout = PlayUntilWin();
  game.Timer1Timer();
  // 95, plus 1 counted at the draw, plus 1 at this tick, gives 97.
  const int counted = 2;
  ASSERT_EQ(window.credits, std::to_string(95 + counted));
  window.cues.clear();

  game.DealOrDrawClick();

  // The deal pays what was left and takes the bet at once: with a payout of 5, credits go 97 + 3 -
  // 5 = 95.
  EXPECT_EQ(window.credits, std::to_string(95 + payout - 5));
  EXPECT_EQ(game.State().pendingWin, 0);
  EXPECT_EQ(std::ranges::count(window.CueNames(), "Money.wav") + std::ranges::count(window.CueNames(), "Happy.wav"), 0);
}

TEST_F(DrawPokerGameTest, WithoutCreditsDealShowsTheWarningAndChangesNothingElse) {
  // With credits at "0" the deal is refused. Only the warning and Deal.wav result, and the game
  // stays in the deal phase.
  window.credits = "0";
  const auto cards = window.cards;
  game.DealOrDrawClick();

  ASSERT_EQ(window.warnings.size(), 1u);
  EXPECT_EQ(window.warnings[0], "Busted, You have no money left to bet!");
  EXPECT_EQ(window.credits, "0");
  EXPECT_EQ(window.cards, cards);
  EXPECT_EQ(window.caption, "&Deal");
  EXPECT_EQ(window.prompt, "Deal Cards -->");
  EXPECT_TRUE(game.State().dealPhase);
  EXPECT_EQ(window.CueNames(), std::vector<std::string>{"Deal.wav"});
}

TEST_F(DrawPokerGameTest, WithSoundOffThePresentationRunsSilentlyAndTheAlternationStays) {
  // With sound off the whole presentation gives no cue, yet the closing tick still slows the timer
  // to 800. Because nothing was heard, the toggle stays false.
  game.ToggleSound();
  PlayUntilWin();
  TickUntilCounted();
  game.Timer1Timer();
  EXPECT_TRUE(window.cues.empty());
  EXPECT_EQ(window.timerInterval, 800);
  EXPECT_FALSE(game.State().endSoundToggle);
}

// Many hands with random holds: the balance always equals the bets and payouts, no card
// repeats within a hand, and the deck deals every code equally often.
TEST(DrawPokerSoakTest, ManyHandsKeepTheBooksAndDealFairly) {
  const SoakOutcome outcome = PlaySoak(100'000, 1, 7);
  // An empty fault string means the soak found no broken rule, and the chi-square bound checks how
  // evenly the deck deals.
  EXPECT_EQ(outcome.fault, "");
  EXPECT_LT(outcome.chiSquare, kFairDealChiSquare);
}

// Records what the game tells it.
struct RecordingObserver : GameObserver {
  // One entry per deal; each draw records the held positions, the final hand and its kind.
  std::vector<Hand> dealt;
  std::vector<std::tuple<HeldPositions, Hand, HandKind>> drawn;
  void HandDealt(const Hand& hand) override { dealt.push_back(hand); }
  void HandDrawn(const HeldPositions& held, const Hand& final, HandKind kind) override {
    drawn.emplace_back(held, final, kind);
  }
};

TEST_F(DrawPokerGameTest, AnAttachedObserverIsToldOfEachDealAndDrawAndADetachedOneOfNothing) {
  RecordingObserver observer;
  game.SetObserver(&observer);
  game.DealOrDrawClick();
  ASSERT_EQ(observer.dealt.size(), 1u);
  EXPECT_EQ(observer.dealt[0], game.State().hand);
  const Hand dealt = game.State().hand;
  game.HoldButton1Click("CardDeck2");
  game.HoldButton1Click("CardDeck5");
  game.DealOrDrawClick();
  ASSERT_EQ(observer.drawn.size(), 1u);
  const auto& [held, final, kind] = observer.drawn[0];
  // The clicks on CardDeck2 and CardDeck5 set indices 1 and 4, since HeldPositions counts from 0
  // while the sender names count from 1.
  EXPECT_EQ(held, (HeldPositions{false, true, false, false, true}));
  EXPECT_EQ(final, game.State().hand);
  EXPECT_EQ(final[1], dealt[1]);
  EXPECT_EQ(final[4], dealt[4]);
  // The rung pays what the game pays: one credit of it is counted at once.
  EXPECT_EQ(PayTableEntry(kind).payout, game.State().pendingWin + (window.timerEnabled ? 1 : 0));

  // With the observer detached, a further deal and draw must leave both records at one entry.
  game.SetObserver(nullptr);
  game.DealOrDrawClick();
  game.DealOrDrawClick();
  EXPECT_EQ(observer.dealt.size(), 1u);
  EXPECT_EQ(observer.drawn.size(), 1u);
}

}  // namespace
