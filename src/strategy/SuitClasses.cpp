/*
 * Collects every suit class into one vector, taking the classes of each lowest card 1..13 in turn.
 */
#include "strategy/SuitClasses.h"

std::vector<SuitClass> SuitClasses() {
  std::vector<SuitClass> classes;
  classes.reserve(kSuitClassCount);
  for (cdCardDeck first = 1; first <= kLastSuitClassFirstCard; ++first)
    ForEachSuitClassFrom(first, [&](const SuitClass& suitClass) { classes.push_back(suitClass); });
  return classes;
}
