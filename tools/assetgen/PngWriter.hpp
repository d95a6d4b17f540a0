#pragma once

#include <cstdint>
#include <vector>

#include "Canvas.hpp"

namespace assetgen {

// An 8-bit RGBA PNG; the image data is kept in stored deflate blocks, so it needs no zlib.
std::vector<std::uint8_t> encodePng(const Canvas& canvas);

}  // namespace assetgen
