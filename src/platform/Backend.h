#pragma once
#ifndef DRAWPOKER_LAYER_PLATFORM
#error "platform/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/Event.h"
#include "platform/Geometry.h"
#include "platform/Surface.h"

// The sound card, the part of the back end that the sound service needs.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // Samples are signed 16-bit, interleaved by channel.
  struct AudioFormat {
    int sampleRate = 0;
    int channels = 0;
  };
  // Opens the audio device; nothing when there is none.
  virtual std::optional<AudioFormat> OpenAudio() = 0;
  // Starts playing `samples` in the opened format, cutting off whatever was playing;
  // `name` says what is played, for logs and tests.
  virtual void PlayAudio(std::string_view name, std::span<const std::int16_t> samples) = 0;
  // Blocks until what PlayAudio started has been heard to its end, or until the program is
  // asked to end: a quit request (a signal) or a close of the first window arrives. That
  // request stays queued for the loop, with all other input. False when it cut the wait short.
  virtual bool WaitForAudio() = 0;
};

// What the component layer needs from the system below it, and nothing more: windows,
// events and time, the audio device above, the shell.
// The SDL back end talks to a real display and sound card; the headless one runs on a
// virtual clock for tests. Everything above this interface is the same for both.
//
// Threading: every call comes from the one user-interface thread.
class Backend : public AudioDevice {
 public:
  // --- Windows ---------------------------------------------------------------------------
  // Positions and sizes on the screen are in screen pixels. A window's frame is what the window
  // manager draws around its client area (title bar, borders); without one it is nothing.
  struct WindowOptions {
    std::string title;
    Size clientSize;
    bool resizable = true;
    // Where the top-left corner of the window's frame goes, or nothing to be centred.
    std::optional<Point> position;
    // Screen pixels per client pixel each way (see SetWindowScale).
    int scale = 1;
  };
  // Opens a window with the given client size, shown and given the keyboard focus; 0 when the
  // window cannot be made. Without a position its scaled client area is centred on the screen
  // (clamped at the screen's top-left corner when the screen is smaller).
  virtual WindowId OpenWindow(const WindowOptions& options) = 0;
  virtual void CloseWindow(WindowId window) = 0;
  virtual void SetWindowTitle(WindowId window, std::string_view title) = 0;
  // The window's own pixels, for the layer to paint into before it presents them: as large as
  // the client area, in the layer's format. They stay good until the next event is taken and
  // keep what was painted until the client size changes, which a Resize event then reports.
  // Nothing when the window has no such pixels: the layer paints a frame of its own, which
  // Present copies.
  virtual std::optional<Surface> WindowPixels(WindowId window) = 0;
  // Puts the `areas` of `frame` on the screen; `frame` is the whole client area, the
  // window's own pixels or a frame of the layer's.
  virtual void Present(WindowId window, const Surface& frame, std::span<const Rect> areas) = 0;
  // Shows every client pixel as a square of `scale` x `scale` screen pixels (nearest neighbour):
  // the window grows or shrinks on the screen, its top-left corner staying, while the layer
  // keeps painting at its own size. Events keep client coordinates and sizes: the pointer is
  // mapped back. A scaled window lends no pixels (WindowPixels); its client area must be
  // presented again, whole.
  virtual void SetWindowScale(WindowId window, int scale) = 0;
  // Gives the window a new client size, shown at its scale, the top-left corner of its frame
  // staying. Its pixels (WindowPixels) take the new size at once or with the Resize event that
  // reports it; until then the layer's painting is clipped to the old ones.
  virtual void ResizeWindow(WindowId window, Size clientSize) = 0;
  // Where a window stands: its client area on the screen (scaled) and the frame's widths.
  struct Placement {
    Rect client;
    Margins frame;
    Rect Frame() const { return client.Grown(frame); }
  };
  virtual Placement WindowPlacement(WindowId window) const = 0;
  // Moves the window so that the top-left corner of its frame is at `position`.
  virtual void MoveWindow(WindowId window, Point position) = 0;
  // The part of the screen showing `window` that windows may take: the screen without the
  // desktop's panels and docks.
  virtual Rect WorkArea(WindowId window) const = 0;
  // The name the desktop shows for the running program: every window's icon name (shown
  // while the window is iconified; its caption stays) and the name of its audio stream.
  virtual void SetApplicationTitle(std::string_view title) = 0;
  // The picture the desktop shows for the running program, as every window's icon: a BMP file
  // of 32 bits a pixel whose header gives the alpha channel's mask. Nothing changes when it
  // cannot be read.
  virtual void SetApplicationIcon(std::span<const std::byte> bmp) = 0;

  // --- Events and time -------------------------------------------------------------------
  // The next event, waiting at most `timeout` (forever when absent); nothing when it ran out.
  // Events come in the order they arrived, with two exceptions: a request to end the program
  // (a quit, or a close of the first window still open) comes before anything else waiting.
  // Keys typed into a window that has closed since still come, addressed to it; the other
  // events of a closed window do not.
  virtual std::optional<Event> WaitEvent(std::optional<Milliseconds> timeout) = 0;
  // Monotonic time since the back end started.
  virtual Milliseconds Now() const = 0;
  // The longest gap between two presses that still makes a double click.
  virtual Milliseconds DoubleClickTime() const = 0;

  // --- Shell -----------------------------------------------------------------------------
  struct ShellRequest {
    std::string verb;        // "open"
    std::string target;      // an address or a file
    std::string parameters;  // empty for an address
    std::string directory;   // working directory of the launched program
    int showCommand = 0;     // how its window should be shown
  };
  // Hands the request to the desktop without waiting for the launched program.
  // False when it could not be handed over.
  virtual bool ShellOpen(const ShellRequest& request) = 0;
};
