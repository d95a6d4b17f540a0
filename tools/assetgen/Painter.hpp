#pragma once

#include <vector>

#include "Canvas.hpp"
#include "Rasterizer.hpp"
#include "Shapes.hpp"

namespace assetgen {

// Draws paths onto a canvas through a current transform (local drawing units).
class Painter {
 public:
  explicit Painter(Canvas& canvas, Affine transform = {}) : canvas_(canvas), transform_(transform) {}

  // A painter whose local units pass through `inner` first.
  Painter within(const Affine& inner) const { return Painter(canvas_, transform_ * inner); }
  Canvas& canvas() const { return canvas_; }

  void fill(const Path& path, Colour colour, FillRule rule = FillRule::NonZero) const;
  // Paint is evaluated in canvas coordinates.
  void fill(const Path& path, const Paint& paint, FillRule rule = FillRule::NonZero) const;
  // Outlines every contour of the path; width in local units.
  void outline(const Path& path, double width, Colour colour) const;
  void line(const std::vector<Point>& points, double width, Colour colour) const;
  // Fills with `colour` and outlines with `edge`: the inked look of card drawings.
  void inked(const Path& path, Colour colour, Colour edge, double width) const;

 private:
  Canvas& canvas_;
  Affine transform_;
};

}  // namespace assetgen
