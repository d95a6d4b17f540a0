/*
 * Answers size and colour questions about a picture whatever its storage, by visiting the variant.
 * A 32-bit surface is read directly, and 8-bit rows are looked up in their palette one pixel at a
 * time. Row reads are the bulk path for callers, and ToSurface is built from them one row at a
 * time.
 */
#include "platform/Bitmap.h"

#include <algorithm>


namespace {

// Merges one lambda per alternative into a single visitor, so each ReadRow gives the work for both
// pixel kinds side by side.
template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};

}  // namespace

int TBitmap::Width() const {
  return std::visit([](const auto& pixels) { return pixels.width; }, pixels_);
}

int TBitmap::Height() const {
  return std::visit([](const auto& pixels) { return pixels.height; }, pixels_);
}

TColor TBitmap::At(int x, int y) const {
  return std::visit([x, y](const auto& pixels) { return pixels.At(x, y); }, pixels_);
}

void TBitmap::ReadRow(int y, int x, int count, TColor* to) const {
  // A surface row is contiguous, so the colours copy straight from (x, y). The caller must keep y
  // and columns x to x + count - 1 inside the picture.
  std::visit(Overloaded{[&](const Surface& pixels) { std::copy_n(&pixels.At(x, y), count, to); },
                        [&](const IndexedPixels& pixels) {
                          const std::uint8_t* row = pixels.Row(y) + x;
                          for (int i = 0; i < count; ++i) to[i] = pixels.palette[row[i]];
                        }},
             pixels_);
}

void TBitmap::ReadRow(int y, std::span<const int> columns, TColor* to) const {
  std::visit(Overloaded{[&](const Surface& pixels) {
                          const TColor* row = &pixels.At(0, y);
                          for (const int x : columns) *to++ = row[x];
                        },
                        [&](const IndexedPixels& pixels) {
                          const std::uint8_t* row = pixels.Row(y);
                          for (const int x : columns) *to++ = pixels.palette[row[x]];
                        }},
             pixels_);
}

Surface TBitmap::ToSurface() const {
  Surface surface = Surface::Unfilled(Width(), Height());
  for (int y = 0; y < surface.height; ++y) ReadRow(y, 0, surface.width, &surface.At(0, y));
  return surface;
}
