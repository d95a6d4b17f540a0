#pragma once
#ifndef DRAWPOKER_LAYER_PLATFORM
#error "platform/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <span>
#include <string_view>
#include <utility>
#include <variant>

#include "platform/IndexedPixels.h"
#include "platform/Surface.h"

// A picture: 32-bit pixels of its own, or 8-bit pixels and a palette read in place, which
// spares a 32-bit copy of a large picture. An empty bitmap is one that could not be loaded.
class TBitmap {
 public:
  TBitmap() = default;
  explicit TBitmap(Surface pixels) : pixels_(std::move(pixels)) {}
  explicit TBitmap(const IndexedPixels& pixels) : pixels_(pixels) {}

  bool Empty() const { return Width() <= 0 || Height() <= 0; }
  int Width() const;
  int Height() const;

  // The colour of pixel (x, y), inside the picture.
  TColor At(int x, int y) const;
  // Writes `count` colours of row y, from column x on, to `to`.
  void ReadRow(int y, int x, int count, TColor* to) const;
  // Writes the colours of row y at `columns` to `to`, one a column.
  void ReadRow(int y, std::span<const int> columns, TColor* to) const;
  // The picture as 32-bit pixels of its own.
  Surface ToSurface() const;

 private:
  std::variant<Surface, IndexedPixels> pixels_;
};

// Loads the bitmap resource of that name (case ignored) from the program's resources, as the
// desktop's LoadBitmap does from the program's module: an empty bitmap when there is no such
// resource or it is no picture. Nothing is cached: each call reads the resource anew.
// (Defined in BitmapResource.cpp.)
TBitmap LoadBitmapResource(std::string_view name);
