#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdl/X11Errors.h"
#include "platform/sdl/X11IconName.h"

namespace {

// Centred on the primary display, but never above or left of its top-left corner, so the
// top of a window larger than the screen stays reachable.
Point CentredPosition(Size onScreen) {
  SDL_Rect display{};
  if (SDL_GetDisplayBounds(0, &display) != 0) {
    constexpr int kLetSdlCentre = static_cast<int>(SDL_WINDOWPOS_CENTERED);
    return {kLetSdlCentre, kLetSdlCentre};
  }
  return {display.x + std::max(0, (display.w - onScreen.width) / 2),
          display.y + std::max(0, (display.h - onScreen.height) / 2)};
}

// Copies `area` (inside the frame) of the frame into the window surface, each pixel as a square
// of `scale` pixels at `scale` times its place, converting from the layer's XRGB8888 to whatever
// the surface uses. A scaled row is widened once and copied `scale` times.
void CopyArea(const Surface& frame, const Rect& area, SDL_Surface& target, int scale) {
  constexpr int kPixelBytes = static_cast<int>(sizeof(TColor));
  const auto destination = [&target](int x, int y) {
    return static_cast<std::uint8_t*>(target.pixels) + static_cast<std::ptrdiff_t>(y) * target.pitch +
           static_cast<std::ptrdiff_t>(x) * target.format->BytesPerPixel;
  };
  if (scale == 1) {
    SDL_ConvertPixels(area.width, area.height, SDL_PIXELFORMAT_XRGB8888, &frame.At(area.left, area.top),
                      frame.width * kPixelBytes, target.format->format, destination(area.left, area.top),
                      target.pitch);
    return;
  }
  const int rowWidth = area.width * scale;
  std::vector<TColor> row(static_cast<std::size_t>(rowWidth));
  for (int y = area.top; y < area.Bottom(); ++y) {
    const TColor* source = &frame.At(area.left, y);
    for (int x = 0; x < rowWidth; ++x) row[static_cast<std::size_t>(x)] = source[x / scale];
    for (int copy = 0; copy < scale; ++copy)
      SDL_ConvertPixels(rowWidth, 1, SDL_PIXELFORMAT_XRGB8888, row.data(), rowWidth * kPixelBytes,
                        target.format->format, destination(area.left * scale, y * scale + copy), target.pitch);
  }
}

// The width of the widest screen and the height of the tallest; nothing known gives zero.
Size LargestScreen() {
  Size largest{0, 0};
  for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
    SDL_Rect bounds{};
    if (SDL_GetDisplayBounds(display, &bounds) != 0) continue;
    largest = {std::max(largest.width, bounds.w), std::max(largest.height, bounds.h)};
  }
  return largest;
}

// Division rounded towards minus infinity: a held button reports positions left of and above
// the window too.
int DivideDown(int value, int divisor) { return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor); }

}  // namespace

void SdlWindow::Destroy::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }

std::unique_ptr<SdlWindow> SdlWindow::Open(const Backend::WindowOptions& options) {
  const Size onScreen{options.clientSize.width * options.scale, options.clientSize.height * options.scale};
  // A window manager puts the frame's top-left corner where a new window asks to be.
  const Point position = options.position.value_or(CentredPosition(onScreen));
  Uint32 flags = SDL_WINDOW_SHOWN;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  SDL_Window* window =
      SDL_CreateWindow(options.title.c_str(), position.x, position.y, onScreen.width, onScreen.height, flags);
  if (window == nullptr) return nullptr;
  WatchX11Window(window);
  SDL_RaiseWindow(window);
  return std::unique_ptr<SdlWindow>(new SdlWindow(window, options.clientSize, options.scale));
}

WindowId SdlWindow::Id() const { return SDL_GetWindowID(window_.get()); }

void SdlWindow::Activate() {
  SDL_RaiseWindow(window_.get());
  SDL_SetWindowInputFocus(window_.get());
}

bool SdlWindow::TakeGoneNews() {
  if (goneTold_ || !X11WindowGone(window_.get())) return false;
  goneTold_ = true;
  return true;
}

void SdlWindow::ReceivePendingInput() {
  WaitForX11Server(window_.get());
  SDL_PumpEvents();
}

void SdlWindow::SetTitle(std::string_view title) {
  SDL_SetWindowTitle(window_.get(), std::string(title).c_str());
}

void SdlWindow::SetIconName(std::string_view name) { SetX11IconName(window_.get(), name); }

void SdlWindow::SetIcon(SDL_Surface& icon) { SDL_SetWindowIcon(window_.get(), &icon); }

void SdlWindow::SetScale(int scale) {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  const Size client{width / scale_, height / scale_};
  scale_ = scale;
  SDL_SetWindowSize(window_.get(), client.width * scale_, client.height * scale_);
}

void SdlWindow::Resize(Size clientSize) {
  givenSize_ = clientSize;
  SDL_SetWindowSize(window_.get(), clientSize.width * scale_, clientSize.height * scale_);
}

// SDL has the frame's widths from the window manager (_NET_FRAME_EXTENTS on X11).
Margins SdlWindow::FrameWidths() const {
  Margins frame;
  if (SDL_GetWindowBordersSize(window_.get(), &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) return {};
  return frame;
}

Backend::Placement SdlWindow::Placement() const {
  Rect client;
  SDL_GetWindowPosition(window_.get(), &client.left, &client.top);
  SDL_GetWindowSize(window_.get(), &client.width, &client.height);
  return {client, FrameWidths()};
}

// SDL positions the client area, and takes the frame's widths off that itself.
void SdlWindow::Move(Point framePosition) {
  const Margins frame = FrameWidths();
  SDL_SetWindowPosition(window_.get(), framePosition.x + frame.left, framePosition.y + frame.top);
}

Rect SdlWindow::WorkArea() const {
  SDL_Rect area{};
  if (SDL_GetDisplayUsableBounds(std::max(SDL_GetWindowDisplayIndex(window_.get()), 0), &area) != 0) return {};
  return {area.x, area.y, area.w, area.h};
}

Size SdlWindow::LargestSize() const {
  const Size screen = LargestScreen();
  return {std::max(screen.width, givenSize_.width * scale_), std::max(screen.height, givenSize_.height * scale_)};
}

Size SdlWindow::Resized(Size screenSize) {
  const Size largest = LargestSize();
  const Size bounded{std::min(screenSize.width, largest.width), std::min(screenSize.height, largest.height)};
  if (bounded != screenSize) SDL_SetWindowSize(window_.get(), bounded.width, bounded.height);
  return {bounded.width / scale_, bounded.height / scale_};
}

Point SdlWindow::ToClient(Point position) const {
  return {DivideDown(position.x, scale_), DivideDown(position.y, scale_)};
}

// SDL recreates the window surface after a resize (and queues the size change); asking each
// time picks up the new one.
std::optional<Surface> SdlWindow::Pixels() {
  if (scale_ != 1) return std::nullopt;
  SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
  if (surface == nullptr || SDL_MUSTLOCK(surface) || surface->format->format != SDL_PIXELFORMAT_XRGB8888 ||
      surface->pitch != surface->w * static_cast<int>(sizeof(TColor)))
    return std::nullopt;
  return Surface::Over(static_cast<TColor*>(surface->pixels), surface->w, surface->h);
}

void SdlWindow::Present(const Surface& frame, std::span<const Rect> areas) {
  SDL_Surface* target = SDL_GetWindowSurface(window_.get());
  if (target == nullptr || SDL_LockSurface(target) != 0) return;
  const bool paintedInPlace = frame.Pixels().data() == target->pixels;
  const Rect visible = frame.Bounds().Intersect({0, 0, target->w / scale_, target->h / scale_});
  std::vector<SDL_Rect> shown;
  for (const Rect& area : areas) {
    const Rect part = area.Intersect(visible);
    if (part.Empty()) continue;
    if (!paintedInPlace) CopyArea(frame, part, *target, scale_);
    shown.push_back({part.left * scale_, part.top * scale_, part.width * scale_, part.height * scale_});
  }
  SDL_UnlockSurface(target);
  if (!shown.empty())
    SDL_UpdateWindowSurfaceRects(window_.get(), shown.data(), static_cast<int>(shown.size()));
}
