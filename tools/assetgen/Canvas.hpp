#pragma once

#include <cstdint>
#include <vector>

#include "Colour.hpp"

namespace assetgen {

// An RGBA picture in floating point, drawn on with anti-aliased coverage.
class Canvas {
 public:
  Canvas(int width, int height, Colour background);

  int width() const { return width_; }
  int height() const { return height_; }
  Colour pixel(int x, int y) const { return pixels_[index(x, y)]; }
  void setPixel(int x, int y, Colour colour) { pixels_[index(x, y)] = colour; }
  // Source-over compositing of `source` covering `coverage` (0..1) of the pixel.
  void blend(int x, int y, Colour source, double coverage);
  // Replaces the lower half with the upper half turned by half a turn, as on court cards.
  void repeatUpperHalfTurned();
  void paste(const Canvas& source, int left, int top);
  // 0xRRGGBB rounded to 8 bits a channel; 0xAARRGGBB with alpha.
  std::uint32_t rgb8(int x, int y) const;
  std::uint32_t argb8(int x, int y) const;

 private:
  std::size_t index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
  }
  int width_;
  int height_;
  std::vector<Colour> pixels_;
};

}  // namespace assetgen
