#pragma once

#include "Canvas.hpp"
#include "Font.hpp"

namespace assetgen {

// The joker: a jester in a three-pointed cap, with JOKER spelled down two corners.
Canvas jokerCard(const Font& font);

}  // namespace assetgen
