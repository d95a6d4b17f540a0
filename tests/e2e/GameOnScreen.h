#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/Font.h"
#include "platform/Geometry.h"
#include "platform/Surface.h"
#include "support/ChildProcess.h"
#include "support/XDisplay.h"

// The real program on an X server, seen and driven as a player would: through the screen's
// pixels and injected pointer and key input. Positions are in the window's client pixels.
class GameOnScreen {
 public:
  // Bounds every wait, so that a program that never reacts fails instead of hanging.
  static constexpr std::chrono::milliseconds kPatience{10000};

  // Starts the program with DISPLAY set to `display` (on top of `options.environment`).
  GameOnScreen(const std::string& display, ChildProcess::Options options);

  // Waits until the program's window is up and shows its first frame.
  bool WaitForWindow();
  XDisplay::WindowId Window() const { return window_; }
  Rect ClientArea() const;
  // A text property of the window, such as its caption ("_NET_WM_NAME").
  std::string WindowProperty(const std::string& name) const { return display_.TextProperty(window_, name); }
  ChildProcess& Process() { return process_; }
  // The connection that looks at the screen and drives it.
  XDisplay& Screen() { return display_; }

  // The whole client area, or a part of it.
  Surface Shot() const;
  Surface Shot(const Rect& area) const;

  void Click(Point position);
  // Clicks the middle of the component the layout table names.
  void Click(std::string_view component);
  // Keys go to the window under the pointer when no window manager runs, so the pointer is
  // parked on an inert part of the window first.
  void PressKey(const std::string& keysym, bool alt = false);

 private:
  XDisplay display_;
  ChildProcess process_;
  XDisplay::WindowId window_ = 0;
  Point origin_;
};

// The bounds the layout table gives a component.
Rect LayoutBounds(std::string_view component);

// Whether `text` in `font` is on the screen with its top-left at `topLeft`: every pixel that
// the layer's own text renderer inks fully must show the font colour.
bool ShowsText(const Surface& screen, Point topLeft, const TFont& font, std::string_view text);
// The same for right-justified text, whose right edge is at `right`.
bool ShowsTextRightAligned(const Surface& screen, int right, int top, const TFont& font, std::string_view text);
// The share (0..1) of the pixels of `area` that have exactly `color`.
double ShareOf(const Surface& screen, const Rect& area, TColor color);
// Whether two pictures of the same place differ anywhere in `area`.
bool Differ(const Surface& a, const Surface& b, const Rect& area);

// The part of card position 1..5 that no other card covers.
Rect CardArea(int position);

// Options that put a minute-long CARD.WAV in `folder`, the program's working folder, and play
// through the disk audio driver, which plays in real time into `played`: each card of a deal
// waits a minute for its sound.
ChildProcess::Options WithLongCardSound(const std::filesystem::path& folder, const std::filesystem::path& played);
// Whether that sound is being played, so the program is waiting for it.
bool PlaysTheLongCardSound(const std::filesystem::path& played);
