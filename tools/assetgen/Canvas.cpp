/*
 * Keeps a floating-point RGBA pixel grid that drawing code writes through setPixel and blend.
 * Pictures are put together by compositing whole canvases with paste or by mirroring a half with
 * repeatUpperHalfTurned. The rgb8 and argb8 methods turn the result into 8-bit packed values.
 */
#include "Canvas.hpp"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {
std::uint32_t channel8(double value) {
  // Clamps to 0..1 and rounds to nearest, so 0.5 becomes lround(127.5) = 128 and anything above
  // 1.0 becomes 255.
  return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255.0));
}
}  // namespace

Canvas::Canvas(int width, int height, Colour background)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), background) {}

void Canvas::blend(int x, int y, Colour source, double coverage) {
  Colour& target = pixels_[index(x, y)];
  // Partial coverage scales the source alpha: an opaque source at coverage 0.5 is laid on with
  // alpha 0.5.
  const double alpha = source.a * std::clamp(coverage, 0.0, 1.0);
  // The share of the existing pixel that shows through; over an opaque target with alpha 0.5 it is
  // 0.5, giving out = 1.0.
  const double keep = target.a * (1.0 - alpha);
  const double out = alpha + keep;
  // Both colours are fully transparent, and dividing by out would divide by zero; the pixel stays
  // as it is.
  if (out <= 0.0) return;
  // The colour sums are premultiplied, so dividing by the combined alpha brings them back to
  // straight alpha.
  target = {(source.r * alpha + target.r * keep) / out, (source.g * alpha + target.g * keep) / out,
            (source.b * alpha + target.b * keep) / out, out};
}

void Canvas::repeatUpperHalfTurned() {
  // Starts at the first row below the middle; for an odd height the middle row is kept, and each
  // lower pixel copies its point reflection through the centre from the upper half.
  for (int y = (height_ + 1) / 2; y < height_; ++y)
    for (int x = 0; x < width_; ++x) setPixel(x, y, pixel(width_ - 1 - x, height_ - 1 - y));
}

void Canvas::paste(const Canvas& source, int left, int top) {
  for (int y = 0; y < source.height(); ++y)
    for (int x = 0; x < source.width(); ++x) {
      const Colour colour = source.pixel(x, y);
      // Coverage is 1, so only the source pixel's own alpha decides how much of it shows;
      // transparent source pixels leave the card untouched.
      blend(left + x, top + y, colour, 1.0);
    }
}

std::uint32_t Canvas::rgb8(int x, int y) const {
  const Colour colour = pixel(x, y);
  return (channel8(colour.r) << 16) | (channel8(colour.g) << 8) | channel8(colour.b);
}

std::uint32_t Canvas::argb8(int x, int y) const {
  return (channel8(pixel(x, y).a) << 24) | rgb8(x, y);
}

}  // namespace assetgen
