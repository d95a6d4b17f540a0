/*
 * Puts local-unit paths through the painter's transform and hands them to the rasterizer; a flat
 * colour becomes a paint that ignores position.
 */
#include "Painter.hpp"

namespace assetgen {

void Painter::fill(const Path& path, Colour colour, FillRule rule) const {
  fill(path, [colour](double, double) { return colour; }, rule);
}

void Painter::fill(const Path& path, const Paint& paint, FillRule rule) const {
  assetgen::fill(canvas_, path.transformed(transform_), paint, rule);
}

void Painter::outline(const Path& path, double width, Colour colour) const {
  // The width is given in local units, so it is scaled by lengthScale to match the transformed
  // path.
  assetgen::fill(canvas_, assetgen::outline(path.transformed(transform_), width * transform_.lengthScale()),
                 [colour](double, double) { return colour; });
}

void Painter::line(const std::vector<Point>& points, double width, Colour colour) const {
  Path local;
  // The first lineTo on an empty path starts a contour, so every point lands in the front contour
  // that is stroked below.
  for (const Point p : points) local.lineTo(p);
  const Path placed = local.transformed(transform_);
  assetgen::fill(canvas_, stroke(placed.contours().front(), width * transform_.lengthScale()),
                 [colour](double, double) { return colour; });
}

void Painter::inked(const Path& path, Colour colour, Colour edge, double width) const {
  // The fill comes before the outline so the edge lies on top of the fill.
  fill(path, colour);
  outline(path, width, edge);
}

}  // namespace assetgen
