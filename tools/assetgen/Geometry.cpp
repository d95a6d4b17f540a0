/*
 * Flattens curves into closed polygons and moves them through 2D affine maps, so the rasterizer
 * only ever sees point lists. A Path holds a list of contours: moveTo starts a new one, and
 * lineTo, quadTo and cubicTo extend the last one. The curve methods add 16 samples each, starting
 * from the last point added. transformed, oriented and reversed each change a copy and leave the
 * path itself as it was, and boundsOf scans every point.
 */
#include "Geometry.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace assetgen {

namespace {
constexpr int curveSegments = 16;

// Half the shoelace sum. With y growing downwards, a contour that turns clockwise on screen comes
// out positive: (0,0), (1,0), (1,1) gives 0.5.
double signedArea(const Contour& contour) {
  double area = 0.0;
  for (std::size_t i = 0; i < contour.size(); ++i) {
    const Point p = contour[i];
    const Point q = contour[(i + 1) % contour.size()];
    area += p.x * q.y - q.x * p.y;
  }
  return area / 2.0;
}
}  // namespace

// Square root of the absolute determinant, which is the geometric mean of the two axis scales:
// scale(2, 8) gives 4 and scale(2, 2) gives 2.
double Affine::lengthScale() const { return std::sqrt(std::abs(a * d - b * c)); }

Affine Affine::rotate(double radians) {
  const double cosine = std::cos(radians);
  const double sine = std::sin(radians);
  // With y downwards, a positive angle turns clockwise on screen: a quarter turn takes (1, 0) to
  // (0, 1).
  return {cosine, sine, -sine, cosine, 0, 0};
}

Affine operator*(const Affine& outer, const Affine& inner) {
  // Product of the two 2x2 parts. The inner offset is passed through the outer matrix before the
  // outer offset is added.
  return {outer.a * inner.a + outer.c * inner.b, outer.b * inner.a + outer.d * inner.b,
          outer.a * inner.c + outer.c * inner.d, outer.b * inner.c + outer.d * inner.d,
          outer.a * inner.e + outer.c * inner.f + outer.e,
          outer.b * inner.e + outer.d * inner.f + outer.f};
}

Path& Path::moveTo(Point p) {
  contours_.push_back({p});
  return *this;
}

Path& Path::lineTo(Point p) {
  if (contours_.empty()) return moveTo(p);
  contours_.back().push_back(p);
  return *this;
}

Path& Path::quadTo(Point control, Point end) {
  const Point start = current();
  // t runs from 1/16 to 1, so the start point is not added twice and the last sample lands exactly
  // on end.
  for (int i = 1; i <= curveSegments; ++i) {
    const double t = static_cast<double>(i) / curveSegments;
    const double u = 1.0 - t;
    lineTo(start * (u * u) + control * (2 * u * t) + end * (t * t));
  }
  return *this;
}

Path& Path::cubicTo(Point control1, Point control2, Point end) {
  const Point start = current();
  for (int i = 1; i <= curveSegments; ++i) {
    const double t = static_cast<double>(i) / curveSegments;
    const double u = 1.0 - t;
    lineTo(start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) +
           end * (t * t * t));
  }
  return *this;
}

Path& Path::append(const Path& other) {
  contours_.insert(contours_.end(), other.contours_.begin(), other.contours_.end());
  return *this;
}

Path Path::transformed(const Affine& m) const {
  Path result = *this;
  for (Contour& contour : result.contours_)
    for (Point& p : contour) p = m.apply(p);
  return result;
}

Path Path::oriented() const {
  Path result = *this;
  for (Contour& contour : result.contours_)
    if (signedArea(contour) < 0) std::reverse(contour.begin(), contour.end());
  return result;
}

Path Path::reversed() const {
  Path result = *this;
  for (Contour& contour : result.contours_) std::reverse(contour.begin(), contour.end());
  return result;
}

Bounds boundsOf(const Path& path) {
  constexpr double big = std::numeric_limits<double>::max();
  // An empty path keeps these starting values, with left greater than right.
  Bounds bounds{big, big, -big, -big};
  for (const Contour& contour : path.contours())
    for (const Point p : contour) {
      bounds.left = std::min(bounds.left, p.x);
      bounds.top = std::min(bounds.top, p.y);
      bounds.right = std::max(bounds.right, p.x);
      bounds.bottom = std::max(bounds.bottom, p.y);
    }
  return bounds;
}

}  // namespace assetgen
