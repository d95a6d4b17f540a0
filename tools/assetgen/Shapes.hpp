#pragma once

#include <vector>

#include "Geometry.hpp"

namespace assetgen {

Path circle(Point centre, double radius);
Path ellipse(Point centre, double radiusX, double radiusY);
Path rectangle(double left, double top, double width, double height);
Path roundedRectangle(double left, double top, double width, double height, double radius);
Path polygon(const std::vector<Point>& points);
// The band between two nested closed paths (fill it with the even-odd rule or non-zero).
Path ring(const Path& outer, const Path& inner);
// A polyline of the given width with round joins and caps; closed if `closed`.
Path stroke(const std::vector<Point>& points, double width, bool closed = false);
// Every contour of a path outlined with the given width.
Path outline(const Path& path, double width);

}  // namespace assetgen
