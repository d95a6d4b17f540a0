#pragma once
#ifndef DRAWPOKER_LAYER_PLATFORM
#error "platform/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <algorithm>

// Integer geometry in pixels: x grows to the right, y downwards.
struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  int width = 0;
  int height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// Widths around a rectangle, side by side: a window's frame around its client area.
struct Margins {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  friend bool operator==(const Margins&, const Margins&) = default;
};

// A rectangle by its left, top, width and height; right and bottom are exclusive.
struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  int Right() const { return left + width; }
  int Bottom() const { return top + height; }
  bool Empty() const { return width <= 0 || height <= 0; }
  bool Contains(Point p) const {
    return p.x >= left && p.x < Right() && p.y >= top && p.y < Bottom();
  }
  Rect Offset(int dx, int dy) const { return {left + dx, top + dy, width, height}; }
  // The rectangle with `around` added on each side.
  Rect Grown(const Margins& around) const {
    return {left - around.left, top - around.top, width + around.left + around.right,
            height + around.top + around.bottom};
  }

  // Moved as little as takes to lie inside `area`; its top-left corner stays inside when it
  // is the larger.
  Rect MovedInto(const Rect& area) const {
    return {std::max(area.left, std::min(left, area.Right() - width)),
            std::max(area.top, std::min(top, area.Bottom() - height)), width, height};
  }

  Rect Intersect(const Rect& other) const {
    const int l = std::max(left, other.left);
    const int t = std::max(top, other.top);
    const int r = std::min(Right(), other.Right());
    const int b = std::min(Bottom(), other.Bottom());
    return r > l && b > t ? Rect{l, t, r - l, b - t} : Rect{};
  }

  // The smallest rectangle holding both; an empty rectangle adds nothing.
  Rect Union(const Rect& other) const {
    if (Empty()) return other;
    if (other.Empty()) return *this;
    const int l = std::min(left, other.left);
    const int t = std::min(top, other.top);
    const int r = std::max(Right(), other.Right());
    const int b = std::max(Bottom(), other.Bottom());
    return {l, t, r - l, b - t};
  }

  friend bool operator==(const Rect&, const Rect&) = default;
};
