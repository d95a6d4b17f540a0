#pragma once

#include "Font.hpp"
#include "Output.hpp"

namespace assetgen {

// Writes pictures/ (background and small pictures) and the icon at each size, icon/drawpoker-<size>.png.
void writePictures(const Output& output, const Font& font);

}  // namespace assetgen
