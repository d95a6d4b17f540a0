#pragma once

#include <vector>

namespace assetgen {

struct Point {
  double x = 0.0;
  double y = 0.0;
};

constexpr Point operator+(Point p, Point q) { return {p.x + q.x, p.y + q.y}; }
constexpr Point operator-(Point p, Point q) { return {p.x - q.x, p.y - q.y}; }
constexpr Point operator*(Point p, double s) { return {p.x * s, p.y * s}; }

// x' = a x + c y + e, y' = b x + d y + f (y grows downwards).
struct Affine {
  double a = 1.0, b = 0.0, c = 0.0, d = 1.0, e = 0.0, f = 0.0;

  Point apply(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
  // The scale of lengths, for strokes under a similarity transform.
  double lengthScale() const;
  static Affine translate(double dx, double dy) { return {1, 0, 0, 1, dx, dy}; }
  static Affine scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  static Affine rotate(double radians);
  // Half a turn about a centre: how the lower half of a card repeats the upper one.
  static Affine halfTurn(Point centre) { return {-1, 0, 0, -1, 2 * centre.x, 2 * centre.y}; }
};

// The transform that applies `inner` first, then `outer`.
Affine operator*(const Affine& outer, const Affine& inner);

using Contour = std::vector<Point>;

// A set of closed polygonal contours; curves are flattened as they are added.
class Path {
 public:
  Path& moveTo(Point p);
  Path& lineTo(Point p);
  Path& quadTo(Point control, Point end);
  Path& cubicTo(Point control1, Point control2, Point end);
  Path& append(const Path& other);

  const std::vector<Contour>& contours() const { return contours_; }
  Path transformed(const Affine& m) const;
  // Every contour turned to the same orientation, so overlapping parts unite under non-zero.
  Path oriented() const;
  Path reversed() const;

 private:
  Point current() const { return contours_.back().back(); }
  std::vector<Contour> contours_;
};

struct Bounds {
  double left, top, right, bottom;
};
Bounds boundsOf(const Path& path);

}  // namespace assetgen
