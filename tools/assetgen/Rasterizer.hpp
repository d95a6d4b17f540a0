#pragma once

#include <functional>

#include "Canvas.hpp"
#include "Geometry.hpp"

namespace assetgen {

enum class FillRule { NonZero, EvenOdd };

// The colour of a point of a filled area, in canvas coordinates.
using Paint = std::function<Colour(double x, double y)>;

// Fills a path with exact horizontal and 16-fold vertical anti-aliasing.
void fill(Canvas& canvas, const Path& path, const Paint& paint, FillRule rule = FillRule::NonZero);

}  // namespace assetgen
