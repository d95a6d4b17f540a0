#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Surface.h"

struct _XDisplay;

// A client of an X server that looks at and drives other programs' windows as a user would:
// it finds a program's window, reads the screen and injects pointer and key input (XTest).
class XDisplay {
 public:
  using WindowId = unsigned long;

  // Connects to `name` (":N"); Connected() tells whether that worked.
  explicit XDisplay(const std::string& name);
  ~XDisplay();
  XDisplay(const XDisplay&) = delete;
  XDisplay& operator=(const XDisplay&) = delete;

  bool Connected() const { return display_ != nullptr; }
  Size ScreenSize() const;

  // The viewable top-level windows of the process, in the server's stacking order from the
  // bottom, also when a window manager has put them into frames of its own.
  std::vector<WindowId> WindowsOfProcess(pid_t pid) const;
  // The first of them, or 0 while it has none.
  WindowId WindowOfProcess(pid_t pid) const;
  // The window's client area in screen coordinates.
  Rect ClientArea(WindowId window) const;
  // The window manager's frame around the window (the window itself without one).
  WindowId FrameOf(WindowId window) const;
  // The viewable windows inside `window`, at any depth.
  std::vector<WindowId> Descendants(WindowId window) const;
  // The window that has the keyboard focus, 0 when none has.
  WindowId FocusedWindow() const;
  // Whether a window manager runs on the screen (it owns the WM_S0 selection).
  bool HasWindowManager() const;
  // Opens and shows a plain window of this connection at `area` (screen coordinates), asking a
  // window manager to keep that place; it lives as long as this connection.
  WindowId OpenWindow(const Rect& area);
  // A text property of the window ("WM_NAME", "_NET_WM_ICON_NAME") as its bytes; empty when
  // the window has none.
  std::string TextProperty(WindowId window, const std::string& name) const;
  // A property of 32-bit items ("_NET_WM_ICON"), each as its unsigned value; empty when the
  // window has none.
  std::vector<unsigned long> CardinalProperty(WindowId window, const std::string& name) const;
  // The screen's pixels in `area` (screen coordinates), as 0x00RRGGBB.
  Surface Grab(const Rect& area) const;

  void MovePointer(Point screenPosition);
  // A left click at the position.
  void Click(Point screenPosition);
  // Presses and releases the key named by its keysym ("Return", "d"), with Alt held if asked.
  void PressKey(const std::string& keysym, bool alt = false);
  // Presses the keys in order and releases them in reverse, as {"Control_L", "minus"}.
  void PressChord(const std::vector<std::string>& keysyms);

 private:
  _XDisplay* display_ = nullptr;
};
