// Enumeration of every five-card hand of the 52 playing cards.
#pragma once
#ifndef DRAWPOKER_LAYER_GAME
#error "game/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include "game/HandEvaluator.h"

inline constexpr int kFiveCardHandCount = 2'598'960;  // 52 choose 5

inline constexpr cdCardDeck kLastFirstCard = 48;  // the lowest code of a hand is 1..48

// Calls visit(hand) once for each hand whose lowest code is `first`, its codes in increasing
// order. Hands split this way can be visited on several threads.
template <class Visit>
void ForEachFiveCardHandFrom(cdCardDeck first, Visit&& visit) {
  constexpr auto kLastCard = static_cast<cdCardDeck>(kDeckSize);
  const auto next = [](cdCardDeck code) { return static_cast<cdCardDeck>(code + 1); };
  Hand hand{first};
  for (hand[1] = next(hand[0]); hand[1] <= kLastCard - 3; ++hand[1])
    for (hand[2] = next(hand[1]); hand[2] <= kLastCard - 2; ++hand[2])
      for (hand[3] = next(hand[2]); hand[3] <= kLastCard - 1; ++hand[3])
        for (hand[4] = next(hand[3]); hand[4] <= kLastCard; ++hand[4]) visit(hand);
}

// Calls visit(hand) once for each hand, its codes in increasing order.
template <class Visit>
void ForEachFiveCardHand(Visit&& visit) {
  for (cdCardDeck first = 1; first <= kLastFirstCard; ++first) ForEachFiveCardHandFrom(first, visit);
}
