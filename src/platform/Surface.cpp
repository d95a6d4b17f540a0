#include "platform/Surface.h"

#include <algorithm>

Surface::Surface(int w, int h, TColor fill)
    : width(std::max(w, 0)),
      height(std::max(h, 0)),
      pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

Surface Surface::Unfilled(int w, int h) {
  Surface surface;
  surface.width = std::max(w, 0);
  surface.height = std::max(h, 0);
  surface.pixels.resize(static_cast<std::size_t>(surface.width) * static_cast<std::size_t>(surface.height));
  return surface;
}

void Surface::Fill(const Rect& area, TColor color) {
  const Rect clipped = area.Intersect(Bounds());
  for (int y = clipped.top; y < clipped.Bottom(); ++y) {
    std::fill_n(&At(clipped.left, y), clipped.width, color);
  }
}

void Surface::CopyFrom(const Surface& source, const Rect& from, Point to) {
  const Rect sourceArea = from.Intersect(source.Bounds());
  const int dx = to.x - from.left;
  const int dy = to.y - from.top;
  const Rect target = sourceArea.Offset(dx, dy).Intersect(Bounds());
  for (int y = target.top; y < target.Bottom(); ++y) {
    std::copy_n(source.pixels.data() + source.Index(target.left - dx, y - dy), target.width,
                &At(target.left, y));
  }
}
