#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <utility>

#include "platform/Surface.h"

// A picture held as 32-bit pixels; an empty bitmap is one that could not be loaded.
class TBitmap {
 public:
  TBitmap() = default;
  explicit TBitmap(Surface pixels) : pixels_(std::move(pixels)) {}

  bool Empty() const { return pixels_.Empty(); }
  int Width() const { return pixels_.width; }
  int Height() const { return pixels_.height; }
  const Surface& Pixels() const { return pixels_; }

 private:
  Surface pixels_;
};

// Loads the bitmap resource of that name (case ignored) from the program's resources, as the
// desktop's LoadBitmap does from the program's module: an empty bitmap when there is no such
// resource or it is no picture. Nothing is cached: each call decodes anew.
TBitmap LoadBitmapResource(std::string_view name);
