/*
 * Stores pixels in one of two ways: an owned vector with pixels_ pointing into it, or a bare
 * pointer to pixels held elsewhere. Copies always own their pixels. Moves carry the buffer or the
 * pointer across and leave the source empty and zero-sized. Fill and CopyFrom clip to the bounds
 * before indexing.
 */
#include "platform/Surface.h"

#include <algorithm>

namespace {

// A negative side counts as zero: 10 by -5 gives 0 pixels.
std::size_t PixelCount(int w, int h) {
  return static_cast<std::size_t>(std::max(w, 0)) * static_cast<std::size_t>(std::max(h, 0));
}

}  // namespace

Surface::Surface(int w, int h, std::vector<TColor, UnsetAllocator<TColor>> pixels)
    : width(std::max(w, 0)), height(std::max(h, 0)), owned_(std::move(pixels)), pixels_(owned_.data()) {}

Surface::Surface(int w, int h, TColor fill)
    : Surface(w, h, std::vector<TColor, UnsetAllocator<TColor>>(PixelCount(w, h), fill)) {}

Surface Surface::Unfilled(int w, int h) {
  std::vector<TColor, UnsetAllocator<TColor>> pixels;
  // Resizing value-constructs through UnsetAllocator's one-argument construct, so the pixels stay
  // unset.
  pixels.resize(PixelCount(w, h));
  return {w, h, std::move(pixels)};
}

Surface Surface::Over(TColor* pixels, int w, int h) {
  // A view owns nothing, so IsView is true whenever the pointer is non-null.
  Surface view;
  view.width = std::max(w, 0);
  view.height = std::max(h, 0);
  view.pixels_ = pixels;
  return view;
}

Surface::Surface(const Surface& other)
    : Surface(other.width, other.height,
              std::vector<TColor, UnsetAllocator<TColor>>(other.Pixels().begin(), other.Pixels().end())) {}

Surface& Surface::operator=(const Surface& other) {
  // Builds an owned copy, even from a view, and then move-assigns it.
  if (this != &other) *this = Surface(other);
  return *this;
}

// A moved vector keeps its buffer, so the pointer stays good whether held or viewed.
Surface::Surface(Surface&& other) noexcept
    : width(std::exchange(other.width, 0)),
      height(std::exchange(other.height, 0)),
      owned_(std::move(other.owned_)),
      pixels_(std::exchange(other.pixels_, nullptr)) {
  // Clearing makes the moved-from vector certainly empty, so the source ends with no pixels and
  // IsView returns false.
  other.owned_.clear();
}

Surface& Surface::operator=(Surface&& other) noexcept {
  width = std::exchange(other.width, 0);
  height = std::exchange(other.height, 0);
  owned_ = std::move(other.owned_);
  other.owned_.clear();
  pixels_ = std::exchange(other.pixels_, nullptr);
  return *this;
}

bool operator==(const Surface& a, const Surface& b) {
  return a.width == b.width && a.height == b.height && std::ranges::equal(a.Pixels(), b.Pixels());
}

void Surface::Fill(const Rect& area, TColor color) {
  // Clipping first keeps every At call within the surface.
  const Rect clipped = area.Intersect(Bounds());
  for (int y = clipped.top; y < clipped.Bottom(); ++y) {
    std::fill_n(&At(clipped.left, y), clipped.width, color);
  }
}

void Surface::CopyFrom(const Surface& source, const Rect& from, Point to) {
  const Rect sourceArea = from.Intersect(source.Bounds());
  const int dx = to.x - from.left;
  const int dy = to.y - from.top;
  // With from {10,10,5,5} and to {0,0}, dx and dy are -10; each target row then reads the source
  // at target.left+10.
  const Rect target = sourceArea.Offset(dx, dy).Intersect(Bounds());
  for (int y = target.top; y < target.Bottom(); ++y) {
    std::copy_n(&source.At(target.left - dx, y - dy), target.width, &At(target.left, y));
  }
}
