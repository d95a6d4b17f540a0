#include "strategy/SuitClasses.h"

#include <array>
#include <cstddef>

#include "game/FiveCardHands.h"

// A deal is described up to suit renaming by the multiset of its four per-suit rank sets.
// The deal whose rank sets do not increase from spades to diamonds stands for its class;
// the class holds one deal per distinct ordering of that multiset: 4! divided by the
// factorial of each repeated rank set's multiplicity.

namespace {

using RankSets = std::array<unsigned, 4>;  // bit r-1: rank r in that suit

RankSets RankSetsOf(const Hand& deal) {
  RankSets sets{};
  for (cdCardDeck card : deal)
    sets[static_cast<std::size_t>(CardSuit(card) - 1)] |= 1u << (CardRank(card) - 1);
  return sets;
}

std::int32_t Orderings(const RankSets& nonIncreasing) {
  std::int32_t orderings = 24;
  std::size_t run = 1;
  for (std::size_t i = 1; i <= nonIncreasing.size(); ++i) {
    if (i < nonIncreasing.size() && nonIncreasing[i] == nonIncreasing[i - 1]) {
      ++run;
      continue;
    }
    for (std::size_t k = 2; k <= run; ++k) orderings /= static_cast<std::int32_t>(k);
    run = 1;
  }
  return orderings;
}

}  // namespace

std::vector<SuitClass> SuitClasses() {
  std::vector<SuitClass> classes;
  classes.reserve(kSuitClassCount);
  ForEachFiveCardHand([&](const Hand& deal) {
    const RankSets sets = RankSetsOf(deal);
    if (sets[0] >= sets[1] && sets[1] >= sets[2] && sets[2] >= sets[3])
      classes.push_back({deal, Orderings(sets)});
  });
  return classes;
}
