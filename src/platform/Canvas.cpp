/*
 * Draws for one control by moving its coordinates by origin_ into framebuffer coordinates and
 * cutting every write down to clip_. The constructor has already narrowed clip_ to the surface's
 * bounds. Fills and lines go through Surface::Fill, and bitmaps go through TBitmap's row reads. An
 * 8-bit picture is therefore converted only for the pixels that land on the surface.
 */
#include "platform/Canvas.h"

#include <algorithm>
#include <cstdint>
#include <vector>

TCanvas::TCanvas(Surface& surface, Point origin, const Rect& clip)
    : surface_(surface), origin_(origin), clip_(clip.Intersect(surface.Bounds())) {}

void TCanvas::FillRect(const Rect& area) {
  surface_.Fill(ToSurface(area).Intersect(clip_), brush.color);
}

void TCanvas::Rectangle(const Rect& area) {
  if (area.Empty()) return;
  Rect inside = area;
  if (pen.style == TPenStyle::Solid) {
    HorizontalLine(area.left, area.top, area.width, pen.color);
    HorizontalLine(area.left, area.Bottom() - 1, area.width, pen.color);
    VerticalLine(area.left, area.top, area.height, pen.color);
    VerticalLine(area.Right() - 1, area.top, area.height, pen.color);
    // The outline takes the outer ring, so the fill covers only what lies inside it. An area 2
    // pixels wide leaves an inside of width 0.
    inside = {area.left + 1, area.top + 1, area.width - 2, area.height - 2};
  }
  if (brush.style == TBrushStyle::Solid) FillRect(inside);
}

void TCanvas::HorizontalLine(int x, int y, int length, TColor color) {
  surface_.Fill(ToSurface({x, y, length, 1}).Intersect(clip_), color);
}

void TCanvas::VerticalLine(int x, int y, int length, TColor color) {
  surface_.Fill(ToSurface({x, y, 1, length}).Intersect(clip_), color);
}

TColor TCanvas::Pixel(int x, int y) const {
  // Reads outside the clip too: what is on the surface there is what was painted last.
  const Point p{x + origin_.x, y + origin_.y};
  return surface_.Bounds().Contains(p) ? surface_.At(p.x, p.y) : clBlack;
}

void TCanvas::SetPixel(int x, int y, TColor color) {
  const Point p{x + origin_.x, y + origin_.y};
  if (clip_.Contains(p)) surface_.At(p.x, p.y) = color;
}

void TCanvas::Draw(int x, int y, const TBitmap& bitmap) {
  const Point to{x + origin_.x, y + origin_.y};
  // Clips in surface coordinates. Then row - to.y and target.left - to.x turn the visible part
  // back into bitmap coordinates, so a bitmap hanging off the clip reads only the rows and columns
  // shown.
  const Rect target = Rect{to.x, to.y, bitmap.Width(), bitmap.Height()}.Intersect(clip_);
  for (int row = target.top; row < target.Bottom(); ++row)
    bitmap.ReadRow(row - to.y, target.left - to.x, target.width, &surface_.At(target.left, row));
}

void TCanvas::StretchDraw(const Rect& area, const TBitmap& bitmap) {
  if (bitmap.Empty() || area.Empty()) return;
  if (area.width == bitmap.Width() && area.height == bitmap.Height()) {
    Draw(area.left, area.top, bitmap);  // 1:1, as the cards are: row copies
    return;
  }
  const Rect target = ToSurface(area);
  const Rect visible = target.Intersect(clip_);
  if (visible.Empty()) return;
  // The source column of each visible column, worked out once rather than per pixel.
  std::vector<int> columns(static_cast<std::size_t>(visible.width));
  for (int x = visible.left; x < visible.Right(); ++x) {
    // Nearest source pixel by truncation, computed in 64 bits so that large sizes cannot overflow.
    // A 40-pixel bitmap stretched to 80 maps target columns 0, 1, 2, 3 to source columns 0, 0, 1,
    // 1.
    columns[static_cast<std::size_t>(x - visible.left)] =
        static_cast<int>(std::int64_t{x - target.left} * bitmap.Width() / target.width);
  }
  int previousRow = -1;
  for (int y = visible.top; y < visible.Bottom(); ++y) {
    const auto sy = static_cast<int>(std::int64_t{y - target.top} * bitmap.Height() / target.height);
    TColor* row = &surface_.At(visible.left, y);
    if (sy == previousRow) {
      // An enlarged picture repeats source rows: copy the row just drawn.
      std::copy_n(row - surface_.width, visible.width, row);
    } else {
      bitmap.ReadRow(sy, columns, row);
    }
    previousRow = sy;
  }
}

void TCanvas::TextOut(int x, int y, std::string_view text, Ampersands ampersands) {
  DrawText(surface_, clip_, {x + origin_.x, y + origin_.y}, font, text, ampersands);
}

Size TCanvas::TextExtent(std::string_view text, Ampersands ampersands) const {
  return MeasureText(font, text, ampersands);
}
