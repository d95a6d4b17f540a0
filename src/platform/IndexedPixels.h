#pragma once
#ifndef DRAWPOKER_LAYER_PLATFORM
#error "platform/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/Color.h"

// An 8-bit picture read where it lies: rows of palette indices in bytes held elsewhere (the
// program's resources), which must outlive it.
struct IndexedPixels {
  int width = 0;
  int height = 0;
  const std::uint8_t* topRow = nullptr;
  std::ptrdiff_t stride = 0;  // from one row to the next below it; negative for bottom-up files
  std::array<TColor, 256> palette{};

  const std::uint8_t* Row(int y) const { return topRow + static_cast<std::ptrdiff_t>(y) * stride; }
  TColor At(int x, int y) const { return palette[Row(y)[x]]; }
};
