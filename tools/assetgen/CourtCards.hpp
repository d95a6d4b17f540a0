#pragma once

#include "Canvas.hpp"
#include "Suits.hpp"

namespace assetgen {

// Draws the framed, half-turn symmetric portrait of a jack (11), queen (12) or king (13).
void drawCourt(Canvas& card, Suit suit, int rank);

}  // namespace assetgen
