#pragma once

#include "Canvas.hpp"
#include "Font.hpp"

namespace assetgen {

// The 128 x 128 application icon: a fanned hand of aces on a transparent ground.
Canvas appIcon(const Font& font);

}  // namespace assetgen
