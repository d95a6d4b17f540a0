#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Canvas.hpp"

namespace assetgen {

// A palette picture: `palette` holds 0xRRGGBB entries, `pixels` one index a pixel, top row first.
struct IndexedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> palette;
  std::vector<std::uint8_t> pixels;
};

// Maps a canvas to at most `colours` palette entries by variance-driven median cut.
IndexedImage quantize(const Canvas& canvas, std::size_t colours);

}  // namespace assetgen
