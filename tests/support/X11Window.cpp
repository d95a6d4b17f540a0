/*
 * Maps an SDL window id to its X11 window and acts on that window through Xlib. X11WindowOf and
 * WaitForServer use SDL's window-manager info and SDL's own connection, while SendDeleteWindow and
 * ResizeWindow each open a short-lived connection of their own to the default display.
 */
#include "support/X11Window.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

X11WindowId X11WindowOf(WindowId window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  // 0 stands for no window whenever SDL cannot give the window-manager info for this id.
  if (SDL_GetWindowWMInfo(SDL_GetWindowFromID(window), &info) != SDL_TRUE) return 0;
  return info.info.x11.window;
}

void WaitForServer(WindowId window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  // False keeps any queued events; XSync returns once the server has answered on SDL's connection.
  if (SDL_GetWindowWMInfo(SDL_GetWindowFromID(window), &info) == SDL_TRUE) XSync(info.info.x11.display, False);
}

bool SendDeleteWindow(X11WindowId window) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return false;
  XEvent message{};
  message.xclient.type = ClientMessage;
  message.xclient.window = window;
  message.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  message.xclient.format = 32;
  message.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  message.xclient.data.l[1] = CurrentTime;
  // With no event mask, the server delivers the event to the client that created the window.
  const bool sent = XSendEvent(display, window, False, NoEventMask, &message) != 0;
  XCloseDisplay(display);
  return sent;
}

bool ResizeWindow(X11WindowId window, Size size) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return false;
  // XResizeWindow only queues the request and XCloseDisplay flushes it, so true means only that
  // the display opened.
  XResizeWindow(display, window, static_cast<unsigned>(size.width), static_cast<unsigned>(size.height));
  XCloseDisplay(display);
  return true;
}
