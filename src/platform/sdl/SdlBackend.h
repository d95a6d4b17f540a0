#pragma once
#ifndef DRAWPOKER_LAYER_PLATFORM_SDL
#error "platform/sdl/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <memory>
#include <string>
#include <vector>

#include "platform/Backend.h"

// SDL's own types stay out of this header: the start-up that makes the back end sees none of SDL.
class SdlAudio;
class SdlWindow;
union SDL_Event;
struct SDL_Surface;

// The back end on a real desktop: SDL2 windows presented in software (no GL), SDL input and
// audio, and xdg-open for shell requests. SDL is process-wide, so one exists at a time.
class SdlBackend final : public Backend {
 public:
  // Nothing, with a one-line reason in `error`, when no display can be opened.
  static std::unique_ptr<SdlBackend> Create(std::string& error);
  ~SdlBackend() override;

  WindowId OpenWindow(const WindowOptions& options) override;
  // Why the last window that could not be opened failed, as SDL tells it (may be empty).
  const std::string& WindowError() const { return windowError_; }
  void CloseWindow(WindowId window) override;
  void SetWindowTitle(WindowId window, std::string_view title) override;
  std::optional<Surface> WindowPixels(WindowId window) override;
  void Present(WindowId window, const Surface& frame, std::span<const Rect> areas) override;
  void SetWindowScale(WindowId window, int scale) override;
  void ResizeWindow(WindowId window, Size clientSize) override;
  Placement WindowPlacement(WindowId window) const override;
  void MoveWindow(WindowId window, Point position) override;
  Rect WorkArea(WindowId window) const override;
  void SetApplicationTitle(std::string_view title) override;
  void SetApplicationIcon(std::span<const std::byte> bmp) override;

  std::optional<Event> WaitEvent(std::optional<Milliseconds> timeout) override;
  Milliseconds Now() const override;
  Milliseconds DoubleClickTime() const override;

  std::optional<AudioFormat> OpenAudio() override;
  void PlayAudio(std::string_view name, std::span<const std::int16_t> samples) override;
  bool WaitForAudio() override;

  bool ShellOpen(const ShellRequest& request) override;

 private:
  // Shuts SDL down after every other member has released its SDL objects.
  struct SdlLibrary {
    SdlLibrary() = default;
    SdlLibrary(const SdlLibrary&) = delete;
    SdlLibrary& operator=(const SdlLibrary&) = delete;
    ~SdlLibrary();
  };

  SdlBackend();
  SdlWindow* Find(WindowId window) const;
  bool NextSdlEvent(SDL_Event& sdl, std::optional<Milliseconds> deadline) const;
  std::optional<Event> Translate(const SDL_Event& sdl) const;
  bool Deliverable(const Event& event) const;
  WindowId MainWindow() const;
  bool IsEndRequest(const Event& event) const;
  bool EndRequested() const;
  std::optional<Event> TakeEndRequest();
  std::optional<Event> CloseOfAGoneWindow();

  struct FreeSurface {
    void operator()(SDL_Surface* surface) const;
  };

  SdlLibrary library_;
  std::string applicationTitle_;
  std::unique_ptr<SDL_Surface, FreeSurface> applicationIcon_;
  std::vector<std::unique_ptr<SdlWindow>> windows_;  // in opening order: the first is the main one
  std::optional<Event> held_;  // taken from SDL, waiting behind a request to end
  std::unique_ptr<SdlAudio> audio_;
  std::string windowError_;
};
