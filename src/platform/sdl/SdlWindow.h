#pragma once
#ifndef DRAWPOKER_LAYER_PLATFORM_SDL
#error "platform/sdl/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "platform/Backend.h"

struct SDL_Surface;
struct SDL_Window;

// One top-level SDL window presented in software: the layer paints into SDL's window surface
// when it has the layer's pixel format and the window is not scaled (else its frame is copied
// into it, each pixel as a square of `scale` pixels), and only the changed rectangles are sent
// to the display.
class SdlWindow {
 public:
  // Nothing when SDL cannot create the window.
  static std::unique_ptr<SdlWindow> Open(const Backend::WindowOptions& options);

  WindowId Id() const;
  void SetTitle(std::string_view title);
  // The name shown while the window is iconified.
  void SetIconName(std::string_view name);
  void SetIcon(SDL_Surface& icon);
  // Raises the window and gives it the keyboard focus.
  void Activate();
  // True once, when first asked after the X server reported the window gone: another program
  // destroyed it.
  bool TakeGoneNews();
  // Takes in the input sent to the window so far while SDL still knows it, as before the
  // window is destroyed: SDL drops what comes for a window it no longer has.
  void ReceivePendingInput();

  void SetScale(int scale);
  // A new client size, at the window's scale; SDL reports it as a size change.
  void Resize(Size clientSize);
  int Scale() const { return scale_; }
  Backend::Placement Placement() const;
  void Move(Point framePosition);
  Rect WorkArea() const;

  // A window shows no more than the largest screen holds: a new size on the screen larger than
  // that (or than the size the program gave it, when larger) is brought back to it, so the
  // frame and SDL's window surface stay bounded however large it is made. The client size it
  // gives.
  Size Resized(Size screenSize);
  // A position in the window's screen pixels as a client position.
  Point ToClient(Point position) const;
  // SDL's window surface, when the layer can paint into it.
  std::optional<Surface> Pixels();
  void Present(const Surface& frame, std::span<const Rect> areas);

 private:
  struct Destroy {
    void operator()(SDL_Window* window) const;
  };
  SdlWindow(SDL_Window* window, Size givenSize, int scale)
      : window_(window), givenSize_(givenSize), scale_(scale) {}
  Size LargestSize() const;
  Margins FrameWidths() const;

  std::unique_ptr<SDL_Window, Destroy> window_;
  Size givenSize_;  // the client size it was opened with or given since
  int scale_ = 1;
  bool goneTold_ = false;
};
