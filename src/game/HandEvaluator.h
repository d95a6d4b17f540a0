// The "Jacks or better" pay table and the scoring of a final five-card hand.
#pragma once
#ifndef DRAWPOKER_LAYER_GAME
#error "game/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "cards/CardCodes.h"

// The five cards of positions 1..5 (indices 0..4): playing-card codes 1..52, all different.
using Hand = std::array<cdCardDeck, 5>;
// One flag per position: the cards the win presentation blinks.
using WinMarks = std::array<bool, 5>;

// The rungs of the pay ladder, best first.
enum class HandKind : std::uint8_t {
  RoyalFlush,
  StraightFlush,
  FourOfAKind,
  FullHouse,
  Flush,
  Straight,
  ThreeOfAKind,
  TwoPair,
  JacksOrBetter,
  Nothing,
};
inline constexpr std::size_t kHandKindCount = static_cast<std::size_t>(HandKind::Nothing) + 1;
// The rungs that pay: every HandKind but Nothing, which is last.
inline constexpr std::size_t kPayingRungCount = kHandKindCount - 1;

// The credits every hand bets; the pay table's payouts are for this bet.
inline constexpr int kBet = 5;

struct PayTableRow {
  HandKind kind;
  std::string_view caption;  // as the window shows it
  int payout;                // credits for the bet of kBet
};

// Indexed by HandKind.
inline constexpr std::array<PayTableRow, kHandKindCount> PayTable = {{
    {HandKind::RoyalFlush, "Royal flush", 3000},
    {HandKind::StraightFlush, "Straight flush", 250},
    {HandKind::FourOfAKind, "Four of a kind", 125},
    {HandKind::FullHouse, "Full House", 40},
    {HandKind::Flush, "Flush", 25},
    {HandKind::Straight, "Straight", 20},
    {HandKind::ThreeOfAKind, "Three of a kind", 15},
    {HandKind::TwoPair, "Two pair", 10},
    {HandKind::JacksOrBetter, "Jacks or better", 5},
    {HandKind::Nothing, "", 0},
}};

constexpr const PayTableRow& PayTableEntry(HandKind kind) {
  return PayTable[static_cast<std::size_t>(kind)];
}

// The rung of the ladder the hand makes. The ace runs low (A-2-3-4-5) and high (10-J-Q-K-A); a
// suited 10-J-Q-K-A is the royal flush.
HandKind HandKindOf(const Hand& hand);

// Scores the hand: returns the payout of its HandKindOf and sets winMarks to the positions
// that blink. Reordering the cards reorders the marks and nothing else.
// Marks: all five when the payout is 20 or more; below, the cards of pairs, threes
// and fours, whether or not they pay (a pair of tens is marked and pays nothing).
int EvaluateHand(const Hand& hand, WinMarks& winMarks);
