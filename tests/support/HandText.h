#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "game/HandEvaluator.h"

// "Js" -> jack of spades: rank A 2..9 T J Q K, suit s h c d (the code blocks' order).
inline cdCardDeck ParseCard(std::string_view text) {
  constexpr std::string_view ranks = "A23456789TJQK";
  constexpr std::string_view suits = "shcd";
  return static_cast<cdCardDeck>(13 * suits.find(text[1]) + ranks.find(text[0]) + 1);
}

// "Js Jh 4c 7d 9s": five cards separated by single spaces.
inline Hand ParseHand(std::string_view text) {
  Hand hand{};
  for (std::size_t i = 0; i < hand.size(); ++i) hand[i] = ParseCard(text.substr(3 * i, 2));
  return hand;
}

// The cards' picture names, for failure messages.
inline std::string Describe(const Hand& hand) {
  std::string text;
  for (cdCardDeck card : hand) text += CardResourceName(card) + " ";
  return text;
}
