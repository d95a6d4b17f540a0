// The deals up to a renaming of the suits: deals that differ only so play and pay alike.
//
// A deal is described up to suit renaming by the multiset of its four per-suit rank sets.
// The deal whose rank sets do not increase from spades to diamonds stands for its class (its
// lowest card is a spade); the class holds one deal per distinct ordering of that multiset:
// 4! divided by the factorial of each repeated rank set's multiplicity.
#pragma once
#ifndef DRAWPOKER_LAYER_STRATEGY
#error "strategy/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/FiveCardHands.h"

inline constexpr int kSuitClassCount = 134'459;
inline constexpr cdCardDeck kLastSuitClassFirstCard = 13;  // a class's lowest card is a spade

struct SuitClass {
  Hand deal;          // the deal that stands for the class, its codes increasing
  std::int32_t size;  // how many deals the class holds (1..24)
};

namespace suit_class {

using RankSets = std::array<unsigned, 4>;  // bit r-1: rank r in that suit

inline RankSets RankSetsOf(const Hand& deal) {
  RankSets sets{};
  for (cdCardDeck card : deal)
    sets[static_cast<std::size_t>(CardSuit(card) - 1)] |= 1u << (CardRank(card) - 1);
  return sets;
}

inline std::int32_t Orderings(const RankSets& nonIncreasing) {
  std::int32_t orderings = 24;
  std::int32_t run = 1;  // equal sets so far, ending at i: divides by 2, 3, .. run in turn
  for (std::size_t i = 1; i < nonIncreasing.size(); ++i) {
    run = nonIncreasing[i] == nonIncreasing[i - 1] ? run + 1 : 1;
    orderings /= run;
  }
  return orderings;
}

}  // namespace suit_class

// Calls visit(SuitClass) for each class whose deal's lowest card is `first` (1..13). Classes
// split this way can be visited on several threads.
template <class Visit>
void ForEachSuitClassFrom(cdCardDeck first, Visit&& visit) {
  ForEachFiveCardHandFrom(first, [&](const Hand& deal) {
    const suit_class::RankSets sets = suit_class::RankSetsOf(deal);
    if (sets[0] >= sets[1] && sets[1] >= sets[2] && sets[2] >= sets[3])
      visit(SuitClass{deal, suit_class::Orderings(sets)});
  });
}

// Every class once; the sizes add up to the 2,598,960 deals.
std::vector<SuitClass> SuitClasses();
