#pragma once

#include "Canvas.hpp"
#include "Font.hpp"

namespace assetgen {

// The application icon, `size` pixels square: a fanned hand of aces on a transparent ground,
// drawn at each size rather than scaled from one picture.
Canvas appIcon(const Font& font, int size);

// The sizes the icon is made and installed at.
inline constexpr int appIconSizes[] = {48, 64, 128, 256};
// The size of the icon the game gives its windows, compiled into it as a BMP.
inline constexpr int windowIconSize = 64;

}  // namespace assetgen
