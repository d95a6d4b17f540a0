/*
 * Drives an X server through the one client connection that XDisplay opens in its constructor. It
 * finds a process's windows by walking the window tree from the root and matching _NET_WM_PID,
 * reads properties, geometry and screen pixels, and injects pointer and key events through XTest.
 * Apart from the destructor, no method tests the connection, so callers check Connected() before
 * any other call. Methods that inject input end with XSync, so the server has handled the events
 * before they return.
 */
#include "support/XDisplay.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <X11/extensions/XTest.h>

#include <vector>

namespace {

// The _NET_WM_PID property of a window, or -1 when it has none.
long ProcessOfWindow(Display* display, Window window) {
  // Asks for exactly one 32-bit CARDINAL item; a failed read, another type or another size leaves
  // -1.
  const Atom property = XInternAtom(display, "_NET_WM_PID", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  long pid = -1;
  if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                         &remaining, &data) == Success &&
      data != nullptr && count == 1 && format == 32) {
    // Xlib hands format-32 items over as longs, so the pid is read as a long.
    pid = *reinterpret_cast<long*>(data);
  }
  if (data != nullptr) XFree(data);
  return pid;
}

// The children in the server's stacking order from the bottom; an empty list when the query fails,
// as it does for a window that is already gone.
std::vector<Window> ChildrenOf(Display* display, Window window) {
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  std::vector<Window> found;
  if (XQueryTree(display, window, &root, &parent, &children, &count) == 0) return found;
  found.assign(children, children + count);
  if (children != nullptr) XFree(children);
  return found;
}

bool Viewable(Display* display, Window window) {
  XWindowAttributes attributes;
  // Viewable means mapped with every ancestor mapped; a failed attribute query counts as not
  // viewable.
  return XGetWindowAttributes(display, window, &attributes) != 0 && attributes.map_state == IsViewable;
}

}  // namespace

// XOpenDisplay yields null on failure, which Connected() reports.
XDisplay::XDisplay(const std::string& name) : display_(XOpenDisplay(name.c_str())) {}

XDisplay::~XDisplay() {
  if (display_ != nullptr) XCloseDisplay(display_);
}

std::string XDisplay::TextProperty(WindowId window, const std::string& name) const {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  std::string text;
  // Reads at most 1024 32-bit units (4096 bytes) of any type, but keeps the data only when its
  // format is 8, so a 32-bit property gives empty text.
  if (XGetWindowProperty(display_, window, XInternAtom(display_, name.c_str(), False), 0, 1024, False,
                         AnyPropertyType, &type, &format, &count, &remaining, &data) == Success &&
      data != nullptr && format == 8) {
    // For format 8, count is the number of bytes.
    text.assign(reinterpret_cast<const char*>(data), count);
  }
  if (data != nullptr) XFree(data);
  return text;
}

std::vector<unsigned long> XDisplay::CardinalProperty(WindowId window, const std::string& name) const {
  // 1 << 20 = 1048576 = 1024 * 1024 items; any longer property is cut off at that length.
  constexpr long kLongest = 1 << 20;  // in 32-bit items: a 1024 x 1024 icon
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  std::vector<unsigned long> items;
  if (XGetWindowProperty(display_, window, XInternAtom(display_, name.c_str(), False), 0, kLongest, False,
                         AnyPropertyType, &type, &format, &count, &remaining, &data) == Success &&
      data != nullptr && format == 32) {
    // Xlib hands each item over in a long, sign-extended.
    const auto* longs = reinterpret_cast<const unsigned long*>(data);
    // On a 64-bit long the item 0xFF102030 arrives as 0xFFFFFFFFFF102030, and the mask gives
    // 0xFF102030 back.
    for (unsigned long i = 0; i < count; ++i) items.push_back(longs[i] & 0xFFFFFFFFUL);
  }
  if (data != nullptr) XFree(data);
  return items;
}

Size XDisplay::ScreenSize() const {
  const int screen = DefaultScreen(display_);
  return {DisplayWidth(display_, screen), DisplayHeight(display_, screen)};
}

// A window may be destroyed between listing it and asking about it: while listing, errors
// are ignored (Xlib's own handler would end the test and leave the program running) and such
// a window counts as gone.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

std::vector<XDisplay::WindowId> XDisplay::WindowsOfProcess(pid_t pid) const {
  std::vector<WindowId> found;
  // Syncing first means errors from earlier requests still reach the previous handler instead of
  // being ignored.
  XSync(display_, False);
  const auto previous = XSetErrorHandler(IgnoreErrors);
  // A top-level window is a child of the root, or of a frame that is one.
  for (const Window top : ChildrenOf(display_, DefaultRootWindow(display_))) {
    // When the root's child carries the pid itself (no frame), its own children are not searched.
    if (ProcessOfWindow(display_, top) == pid && Viewable(display_, top)) {
      found.push_back(top);
      continue;
    }
    // Otherwise the search goes exactly one level down, where a window manager's frame holds the
    // client.
    for (const Window inner : ChildrenOf(display_, top))
      if (ProcessOfWindow(display_, inner) == pid && Viewable(display_, inner)) found.push_back(inner);
  }
  // This sync makes errors from the listing requests arrive while IgnoreErrors is still installed.
  XSync(display_, False);
  XSetErrorHandler(previous);
  return found;
}

XDisplay::WindowId XDisplay::WindowOfProcess(pid_t pid) const {
  const std::vector<WindowId> windows = WindowsOfProcess(pid);
  return windows.empty() ? 0 : windows.front();
}

// Climbs parents until the next parent is the root. With root > frame > client, a call on client
// moves to frame and stops there; with no frame it returns client itself. If a query fails, the
// last window reached is returned.
XDisplay::WindowId XDisplay::FrameOf(WindowId window) const {
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  while (XQueryTree(display_, window, &root, &parent, &children, &count) != 0) {
    // The child list is not needed here, only parent and root, so it is freed on each pass.
    if (children != nullptr) XFree(children);
    if (parent == root || parent == 0) break;
    window = parent;
  }
  return window;
}

// Depth first, each child before its own descendants; a child that is not viewable is skipped
// together with everything inside it.
std::vector<XDisplay::WindowId> XDisplay::Descendants(WindowId window) const {
  std::vector<WindowId> found;
  for (const Window child : ChildrenOf(display_, window)) {
    if (!Viewable(display_, child)) continue;
    found.push_back(child);
    const std::vector<WindowId> inner = Descendants(child);
    found.insert(found.end(), inner.begin(), inner.end());
  }
  return found;
}

XDisplay::WindowId XDisplay::FocusedWindow() const {
  Window focus = 0;
  int revertTo = 0;
  XGetInputFocus(display_, &focus, &revertTo);
  // A focus of None is already 0, and PointerRoot maps to 0 too.
  return focus == PointerRoot ? 0 : focus;
}

bool XDisplay::HasWindowManager() const {
  // Only screen 0's selection is checked.
  return XGetSelectionOwner(display_, XInternAtom(display_, "WM_S0", False)) != 0;
}

XDisplay::WindowId XDisplay::OpenWindow(const Rect& area) {
  const int screen = DefaultScreen(display_);
  const Window window =
      XCreateSimpleWindow(display_, DefaultRootWindow(display_), area.left, area.top, static_cast<unsigned>(area.width),
                          static_cast<unsigned>(area.height), 0, BlackPixel(display_, screen), WhitePixel(display_, screen));
  XSizeHints hints{};
  // User-given position and size ask a window manager to keep them as they are.
  hints.flags = USPosition | USSize;
  hints.x = area.left;
  hints.y = area.top;
  hints.width = area.width;
  hints.height = area.height;
  XSetWMNormalHints(display_, window, &hints);
  XMapWindow(display_, window);
  // The sync makes sure the server has carried out the create and map requests before the id is
  // returned.
  XSync(display_, False);
  return window;
}

Rect XDisplay::ClientArea(WindowId window) const {
  XWindowAttributes attributes;
  if (XGetWindowAttributes(display_, window, &attributes) == 0) return {};
  int x = 0;
  int y = 0;
  Window child = 0;
  // Translating the window's (0, 0) to root coordinates gives the client area's top-left on
  // screen; the attributes' width and height leave out the border.
  XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
  return {x, y, attributes.width, attributes.height};
}

Surface XDisplay::Grab(const Rect& area) const {
  // Reads the root window, so it gets whatever is shown on screen there, whichever window it
  // belongs to; a failure gives an empty Surface.
  XImage* image = XGetImage(display_, DefaultRootWindow(display_), area.left, area.top,
                            static_cast<unsigned>(area.width), static_cast<unsigned>(area.height), AllPlanes,
                            ZPixmap);
  if (image == nullptr) return {};
  Surface pixels(area.width, area.height);
  for (int y = 0; y < area.height; ++y)
    for (int x = 0; x < area.width; ++x) pixels.At(x, y) = static_cast<TColor>(XGetPixel(image, x, y) & 0xFFFFFF);
  XDestroyImage(image);
  return pixels;
}

void XDisplay::MovePointer(Point screenPosition) {
  // The coordinates are absolute on the default screen.
  XTestFakeMotionEvent(display_, DefaultScreen(display_), screenPosition.x, screenPosition.y, CurrentTime);
  XSync(display_, False);
}

void XDisplay::Click(Point screenPosition) {
  MovePointer(screenPosition);
  XTestFakeButtonEvent(display_, Button1, True, CurrentTime);
  XTestFakeButtonEvent(display_, Button1, False, CurrentTime);
  XSync(display_, False);
}

void XDisplay::PressKey(const std::string& keysym, bool alt) {
  if (alt) {
    // PressChord presses Alt_L before the key and releases it after the key.
    PressChord({"Alt_L", keysym});
  } else {
    PressChord({keysym});
  }
}

void XDisplay::PressChord(const std::vector<std::string>& keysyms) {
  std::vector<KeyCode> keys;
  // A name that maps to no key on the keyboard gives keycode 0.
  for (const std::string& keysym : keysyms) keys.push_back(XKeysymToKeycode(display_, XStringToKeysym(keysym.c_str())));
  for (const KeyCode key : keys) XTestFakeKeyEvent(display_, key, True, CurrentTime);
  // Releasing in reverse keeps the modifiers held throughout: {"Control_L", "minus"} presses
  // Control_L, then minus, then releases minus, then Control_L.
  for (auto key = keys.rbegin(); key != keys.rend(); ++key) XTestFakeKeyEvent(display_, *key, False, CurrentTime);
  XSync(display_, False);
}
