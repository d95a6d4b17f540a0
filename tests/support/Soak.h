#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <set>
#include <string>

#include "game/DrawPokerGame.h"
#include "game/HandEvaluator.h"
#include "support/FakeGameWindow.h"

// Many hands with random holds against the fake window, played by the 100,000-hand test and
// the million-hand benchmark alike.

// 51 degrees of freedom: a fair deck stays below this with probability 1 - 1e-6.
inline constexpr double kFairDealChiSquare = 110.0;

struct SoakOutcome {
  std::string fault;      // the first broken rule, empty when every hand kept them all
  double chiSquare = 0;   // of how often each of the 52 codes was dealt, against an even spread
};

namespace soak_detail {

using DealCounts = std::array<long, 53>;  // indexed by card code 1..52

// Deals, holds each card on a coin toss, draws; counts every card dealt. Names a card the
// draw dealt twice within the hand.
inline std::string PlayHand(DrawPokerGame& game, FakeGameWindow& window, std::mt19937& holds,
                            DealCounts& dealt) {
  game.DealOrDrawClick();
  std::set<cdCardDeck> inHand{window.cards.begin() + 1, window.cards.end()};
  for (std::size_t p = 1; p <= 5; ++p) ++dealt[window.cards[p]];
  for (char p = '1'; p <= '5'; ++p) {
    if (holds() % 2 == 0) game.HoldButton1Click(std::string("CardDeck") + p);
  }
  game.DealOrDrawClick();
  for (std::size_t p = 0; p < 5; ++p) {
    if (window.holds[p + 1]) continue;
    const cdCardDeck card = game.State().hand[p];  // the hand, not the screen: a win may show backs
    ++dealt[card];
    if (!inHand.insert(card).second) return "card " + std::to_string(card) + " dealt twice";
  }
  return {};
}

inline std::string NeverDealt(const DealCounts& dealt) {
  for (std::size_t code = 1; code <= 52; ++code) {
    if (dealt[code] == 0) return "code " + std::to_string(code) + " never dealt";
  }
  return {};
}

inline double ChiSquare(const DealCounts& dealt) {
  long total = 0;
  for (std::size_t code = 1; code <= 52; ++code) total += dealt[code];
  const double mean = static_cast<double>(total) / 52.0;
  double chiSquare = 0;
  for (std::size_t code = 1; code <= 52; ++code) {
    const double d = static_cast<double>(dealt[code]) - mean;
    chiSquare += d * d / mean;
  }
  return chiSquare;
}

}  // namespace soak_detail

// Plays `hands` hands of a game seeded with `dealSeed`, sound off (it changes no rule), the
// holds drawn from `holdSeed`; tops the credits up to 100 whenever they cannot cover a bet.
// After every hand the credits must equal 100 less 5 a hand plus the payouts.
inline SoakOutcome PlaySoak(int hands, std::uint64_t dealSeed, std::uint32_t holdSeed) {
  FakeGameWindow window;
  DrawPokerGame game{window};
  game.FormCreate();
  game.Seed(dealSeed);
  game.ToggleSound();
  std::mt19937 holds(holdSeed);
  soak_detail::DealCounts dealt{};
  long expected = DrawPokerGame::kStartingCredits;
  for (int hand = 0; hand < hands; ++hand) {
    if (expected < kBet) {
      window.credits = std::to_string(DrawPokerGame::kStartingCredits);
      expected = DrawPokerGame::kStartingCredits;
    }
    std::string fault = soak_detail::PlayHand(game, window, holds, dealt);
    if (!fault.empty()) return {"hand " + std::to_string(hand) + ": " + fault};
    WinMarks marks{};
    expected += EvaluateHand(game.State().hand, marks) - kBet;
    while (game.State().pendingWin > 0) game.Timer1Timer();
    if (window.credits != std::to_string(expected)) {
      return {"hand " + std::to_string(hand) + ": credits " + window.credits + ", expected " +
              std::to_string(expected)};
    }
  }
  return {soak_detail::NeverDealt(dealt), soak_detail::ChiSquare(dealt)};
}
