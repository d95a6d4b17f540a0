#pragma once

#include "Font.hpp"
#include "Output.hpp"

namespace assetgen {

// Writes the 62 card pictures to cards/<RESOURCE NAME>.bmp.
void writeCards(const Output& output, const Font& font);

}  // namespace assetgen
