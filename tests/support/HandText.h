#pragma once

#include <cstddef>
#include <cstdint>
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

// The hold of `dealt` that keeps the cards written in `kept` ("Ah Kh", or "" for none): bit i
// for the card at index i.
inline std::uint8_t HoldOfCards(const Hand& dealt, std::string_view kept) {
  unsigned hold = 0;
  for (std::size_t at = 0; at + 1 < kept.size(); at += 3)
    for (std::size_t i = 0; i < dealt.size(); ++i)
      if (dealt[i] == ParseCard(kept.substr(at, 2))) hold |= 1u << i;
  return static_cast<std::uint8_t>(hold);
}

// The cards' picture names, for failure messages.
inline std::string Describe(const Hand& hand) {
  std::string text;
  for (cdCardDeck card : hand) text += CardResourceName(card) + " ";
  return text;
}
