/*
 * Builds closed outlines as Paths of straight segments, turning curves into polygons whose side
 * count grows with the radius. Compound shapes are simpler Paths appended into one. stroke and
 * outline build each band from a rectangle per segment plus a circle at every vertex, then call
 * oriented() on the whole result.
 */
#include "Shapes.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

namespace {

int segmentsFor(double radius) {
  // Curves are often drawn in small units and scaled up, so even tiny circles get many sides.
  return std::clamp(static_cast<int>(std::ceil(2.0 * std::numbers::pi * radius / 1.5)), 64, 256);
}

void addArc(Path& path, Point centre, double radius, double fromAngle, double toAngle) {
  // A quarter arc takes a quarter of the full circle's count, so 16 to 64 segments, and segments +
  // 1 points so both ends lie exactly on the arc.
  const int segments = std::max(2, segmentsFor(radius) / 4);
  for (int i = 0; i <= segments; ++i) {
    const double angle = fromAngle + (toAngle - fromAngle) * i / segments;
    path.lineTo({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
  }
}

Path segmentBand(Point from, Point to, double halfWidth) {
  const Point along = to - from;
  const double length = std::hypot(along.x, along.y);
  if (length <= 0.0) return {};
  // The direction is turned a quarter turn and scaled to halfWidth. For example, (0,0) to (4,0)
  // with halfWidth 1 gives normal (0,1) and corners (0,1), (4,1), (4,-1), (0,-1).
  const Point normal{-along.y / length * halfWidth, along.x / length * halfWidth};
  return polygon({from + normal, to + normal, to - normal, from - normal});
}

}  // namespace

Path ellipse(Point centre, double radiusX, double radiusY) {
  Path path;
  const int segments = segmentsFor(std::max(radiusX, radiusY));
  // The loop stops before i == segments, so the point at 2π, which equals the first point, is not
  // repeated.
  for (int i = 0; i < segments; ++i) {
    const double angle = 2.0 * std::numbers::pi * i / segments;
    path.lineTo({centre.x + radiusX * std::cos(angle), centre.y + radiusY * std::sin(angle)});
  }
  return path;
}

Path circle(Point centre, double radius) { return ellipse(centre, radius, radius); }

Path rectangle(double left, double top, double width, double height) {
  return polygon({{left, top}, {left + width, top}, {left + width, top + height}, {left, top + height}});
}

Path roundedRectangle(double left, double top, double width, double height, double radius) {
  constexpr double quarter = std::numbers::pi / 2.0;
  const double right = left + width;
  const double bottom = top + height;
  Path path;
  // Corners run top-right, bottom-right, bottom-left, top-left. Each straight side is the span
  // from one arc's last point to the next arc's first point.
  addArc(path, {right - radius, top + radius}, radius, -quarter, 0.0);
  addArc(path, {right - radius, bottom - radius}, radius, 0.0, quarter);
  addArc(path, {left + radius, bottom - radius}, radius, quarter, 2 * quarter);
  addArc(path, {left + radius, top + radius}, radius, 2 * quarter, 3 * quarter);
  return path;
}

Path polygon(const std::vector<Point>& points) {
  Path path;
  for (const Point p : points) path.lineTo(p);
  return path;
}

Path ring(const Path& outer, const Path& inner) {
  return Path(outer.oriented()).append(inner.oriented().reversed());
}

Path stroke(const std::vector<Point>& points, double width, bool closed) {
  Path path;
  const double halfWidth = width / 2.0;
  const std::size_t segments = closed ? points.size() : points.size() - 1;
  for (std::size_t i = 0; i < segments; ++i)
    path.append(segmentBand(points[i], points[(i + 1) % points.size()], halfWidth));
  // A circle at every point rounds the joins and caps. It also covers zero-length segments, for
  // which segmentBand returns an empty path.
  for (const Point p : points) path.append(circle(p, halfWidth));
  return path.oriented();
}

Path outline(const Path& path, double width) {
  Path result;
  for (const Contour& contour : path.contours()) result.append(stroke(contour, width, true));
  return result;
}

}  // namespace assetgen
