#pragma once

#include "Canvas.hpp"

namespace assetgen {

// The small card pictures: 71 x 96.
namespace smallCard {
inline constexpr int width = 71;
inline constexpr int height = 96;
}  // namespace smallCard

// Card back 1..9; backs 1, 2 and 7 are full size, the others small.
Canvas cardBack(int number);
bool isLargeBack(int number);

}  // namespace assetgen
