// Card codes: one byte names every card picture, and for the 52 playing cards
// also gives suit and rank.
//
// 1..13 Spades, 14..26 Hearts, 27..39 Clubs, 40..52 Diamonds, each block in the
// rank order Ace, 2..10, Jack, Queen, King; 53 the joker; 54..62 card backs 1..9.
#pragma once
#ifndef DRAWPOKER_LAYER_CARDS
#error "cards/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

using cdCardDeck = std::uint8_t;

// The playing cards have the codes 1..kDeckSize.
inline constexpr int kDeckSize = 52;

inline constexpr cdCardDeck cdJoker = 53;
inline constexpr cdCardDeck cdCardBack7 = 60;

struct CardName {
  cdCardDeck code;
  std::string_view name;
};

// Picture names in code order; each is also the (case-insensitive) name of the
// card's bitmap resource.
extern const std::array<CardName, 62> CardNames;

// The picture name of a code, or "$" and the code as eight upper-case hex digits
// when no card has that code.
std::string CardResourceName(std::uint8_t code);

// 1 Spades, 2 Hearts, 3 Clubs, 4 Diamonds; 0 for the joker, backs and other codes.
constexpr int CardSuit(std::uint8_t code) {
  if (code >= 1 && code <= 13) return 1;
  if (code >= 14 && code <= 26) return 2;
  if (code >= 27 && code <= 39) return 3;
  if (code >= 40 && code <= 52) return 4;
  return 0;
}

// 1 Ace, 2..10, 11 Jack, 12 Queen, 13 King; 0 when the code has no suit.
constexpr int CardRank(std::uint8_t code) {
  const int suit = CardSuit(code);
  return suit == 0 ? 0 : code - 13 * (suit - 1);
}

// True for aces, jacks, queens and kings: the ranks a single pair must have to pay.
constexpr bool IsJackOrBetter(std::uint8_t code) {
  const int rank = CardRank(code);
  return rank == 1 || rank >= 11;
}
