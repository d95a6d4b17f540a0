#pragma once
#ifndef DRAWPOKER_LAYER_PLATFORM_SDL
#error "platform/sdl/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "platform/Backend.h"

struct SDL_Window;

// One top-level SDL window presented in software: the layer paints into SDL's window surface
// when it has the layer's pixel format (else its frame is copied into it), and only the
// changed rectangles are sent to the display.
class SdlWindow {
 public:
  // Nothing when SDL cannot create the window. Placed beside `neighbour` when one is given.
  static std::unique_ptr<SdlWindow> Open(const Backend::WindowOptions& options, const SdlWindow* neighbour);

  WindowId Id() const;
  void SetTitle(std::string_view title);
  // The name shown while the window is iconified.
  void SetIconName(std::string_view name);
  // Raises the window and gives it the keyboard focus.
  void Activate();
  // A window shows no more than the largest screen holds: a larger size is brought back to
  // that (or to the size it was opened with, when larger), so the frame and SDL's window
  // surface stay bounded however large it is made. The size the window keeps.
  Size Bounded(Size size);
  // SDL's window surface, when the layer can paint into it.
  std::optional<Surface> Pixels();
  void Present(const Surface& frame, std::span<const Rect> areas);

 private:
  struct Destroy {
    void operator()(SDL_Window* window) const;
  };
  SdlWindow(SDL_Window* window, Size openedSize) : window_(window), openedSize_(openedSize) {}
  Size LargestSize() const;

  std::unique_ptr<SDL_Window, Destroy> window_;
  Size openedSize_;
};
