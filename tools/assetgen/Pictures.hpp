#pragma once

#include "Font.hpp"
#include "Output.hpp"

namespace assetgen {

// Writes pictures/ (background and small pictures) and icon/drawpoker.png.
void writePictures(const Output& output, const Font& font);

}  // namespace assetgen
