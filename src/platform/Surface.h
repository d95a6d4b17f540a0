#pragma once
#ifndef DRAWPOKER_LAYER_PLATFORM
#error "platform/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <utility>
#include <vector>

#include "platform/Color.h"
#include "platform/Geometry.h"

// Leaves elements made without a value unset: a surface that is painted whole at once needs
// no clearing first.
template <class T>
struct UnsetAllocator : std::allocator<T> {
  UnsetAllocator() = default;
  template <class U>
  explicit UnsetAllocator(const UnsetAllocator<U>& /*other*/) {}

  template <class U>
  void construct(U* at) {
    ::new (static_cast<void*>(at)) U;
  }
  template <class U, class... Args>
  void construct(U* at, Args&&... args) {
    ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
  }
};

// A plain 32-bit pixel surface (0x00RRGGBB), row after row without padding. It holds its own
// pixels, or is a view of pixels held elsewhere (a window's), which must outlive it; a copy
// always holds its own.
class Surface {
 public:
  int width = 0;
  int height = 0;

  Surface() = default;
  Surface(int w, int h, TColor fill = clBlack);
  // A surface whose pixels are left unset, for one that is painted whole before it is read.
  static Surface Unfilled(int w, int h);
  // A view of `w` x `h` pixels held by someone else.
  static Surface Over(TColor* pixels, int w, int h);

  Surface(const Surface& other);
  Surface& operator=(const Surface& other);
  Surface(Surface&& other) noexcept;
  Surface& operator=(Surface&& other) noexcept;
  ~Surface() = default;

  Rect Bounds() const { return {0, 0, width, height}; }
  bool Empty() const { return width <= 0 || height <= 0; }
  // Whether the pixels are held elsewhere.
  bool IsView() const { return owned_.empty() && pixels_ != nullptr; }

  std::span<TColor> Pixels() { return {pixels_, Count()}; }
  std::span<const TColor> Pixels() const { return {pixels_, Count()}; }
  TColor& At(int x, int y) { return pixels_[Index(x, y)]; }
  const TColor& At(int x, int y) const { return pixels_[Index(x, y)]; }

  // Fills the part of `area` that lies on the surface.
  void Fill(const Rect& area, TColor color);
  // Copies the `from` rectangle of `source` so that its top-left lands on `to`, clipped to both.
  void CopyFrom(const Surface& source, const Rect& from, Point to);

  // Same size and same pixels.
  friend bool operator==(const Surface& a, const Surface& b);

 private:
  Surface(int w, int h, std::vector<TColor, UnsetAllocator<TColor>> pixels);
  std::size_t Count() const { return static_cast<std::size_t>(width) * static_cast<std::size_t>(height); }
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
  }

  std::vector<TColor, UnsetAllocator<TColor>> owned_;
  TColor* pixels_ = nullptr;
};
