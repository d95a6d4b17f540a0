#pragma once

#include "Colour.hpp"
#include "Geometry.hpp"

namespace assetgen {

enum class Suit { Spades, Hearts, Clubs, Diamonds };

// The suit symbol centred on the origin, 1 unit wide, about 1 unit high, point or stem down.
Path suitShape(Suit suit);
Colour suitInk(Suit suit);
// The transform that draws a unit suit symbol `width` wide centred on `centre`.
Affine suitPlacement(Point centre, double width, bool upsideDown = false);

}  // namespace assetgen
