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
Point CentredPosition(Size client) {
  SDL_Rect display{};
  if (SDL_GetDisplayBounds(0, &display) != 0) {
    constexpr int kLetSdlCentre = static_cast<int>(SDL_WINDOWPOS_CENTERED);
    return {kLetSdlCentre, kLetSdlCentre};
  }
  return {display.x + std::max(0, (display.w - client.width) / 2),
          display.y + std::max(0, (display.h - client.height) / 2)};
}

// Level with the neighbour's client area and just right of its frame, assuming the new frame
// is as wide as the neighbour's; against the right edge of the neighbour's display when that
// leaves no room. Without a window manager the frames are 0 wide.
Point PositionBeside(SDL_Window* neighbour, Size client) {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  SDL_GetWindowPosition(neighbour, &x, &y);
  SDL_GetWindowSize(neighbour, &width, &height);
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
  if (SDL_GetWindowBordersSize(neighbour, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
  const int besideX = x + width + right + left;
  SDL_Rect display{};
  if (SDL_GetDisplayUsableBounds(std::max(SDL_GetWindowDisplayIndex(neighbour), 0), &display) != 0) {
    return {besideX, y};
  }
  const int lastX = display.x + display.w - right - client.width;
  return {besideX <= lastX ? besideX : std::max(lastX, display.x + left), y};
}

// Copies `area` (inside both) of the frame into the same place of the window surface,
// converting from the layer's XRGB8888 to whatever the surface uses.
void CopyArea(const Surface& frame, const Rect& area, SDL_Surface& target) {
  const auto frameWidth = static_cast<std::size_t>(frame.width);
  const TColor* source = frame.Pixels().data() + static_cast<std::size_t>(area.top) * frameWidth +
                         static_cast<std::size_t>(area.left);
  auto* destination = static_cast<std::uint8_t*>(target.pixels) +
                      static_cast<std::ptrdiff_t>(area.top) * target.pitch +
                      static_cast<std::ptrdiff_t>(area.left) * target.format->BytesPerPixel;
  SDL_ConvertPixels(area.width, area.height, SDL_PIXELFORMAT_XRGB8888, source,
                    frame.width * static_cast<int>(sizeof(TColor)), target.format->format,
                    destination, target.pitch);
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

}  // namespace

void SdlWindow::Destroy::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }

std::unique_ptr<SdlWindow> SdlWindow::Open(const Backend::WindowOptions& options, const SdlWindow* neighbour) {
  const Point position = neighbour != nullptr ? PositionBeside(neighbour->window_.get(), options.clientSize)
                                              : CentredPosition(options.clientSize);
  Uint32 flags = SDL_WINDOW_SHOWN;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), position.x, position.y,
                                        options.clientSize.width, options.clientSize.height, flags);
  if (window == nullptr) return nullptr;
  WatchX11Window(window);
  SDL_RaiseWindow(window);
  return std::unique_ptr<SdlWindow>(new SdlWindow(window, options.clientSize));
}

Size SdlWindow::LargestSize() const {
  const Size screen = LargestScreen();
  return {std::max(screen.width, openedSize_.width), std::max(screen.height, openedSize_.height)};
}

Size SdlWindow::Bounded(Size size) {
  const Size largest = LargestSize();
  const Size bounded{std::min(size.width, largest.width), std::min(size.height, largest.height)};
  if (bounded.width != size.width || bounded.height != size.height)
    SDL_SetWindowSize(window_.get(), bounded.width, bounded.height);
  return bounded;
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

// SDL recreates the window surface after a resize (and queues the size change); asking each
// time picks up the new one.
std::optional<Surface> SdlWindow::Pixels() {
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
  const Rect visible = frame.Bounds().Intersect({0, 0, target->w, target->h});
  std::vector<SDL_Rect> shown;
  for (const Rect& area : areas) {
    const Rect part = area.Intersect(visible);
    if (part.Empty()) continue;
    if (!paintedInPlace) CopyArea(frame, part, *target);
    shown.push_back({part.left, part.top, part.width, part.height});
  }
  SDL_UnlockSurface(target);
  if (!shown.empty())
    SDL_UpdateWindowSurfaceRects(window_.get(), shown.data(), static_cast<int>(shown.size()));
}
