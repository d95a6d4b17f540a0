// The deals up to a renaming of the suits: deals that differ only so play and pay alike.
#pragma once

#include <cstdint>
#include <vector>

#include "game/HandEvaluator.h"

inline constexpr int kSuitClassCount = 134'459;

struct SuitClass {
  Hand deal;          // one deal of the class, its codes increasing
  std::int32_t size;  // how many deals the class holds (1..24)
};

// Every class once; the sizes add up to the 2,598,960 deals.
std::vector<SuitClass> SuitClasses();
