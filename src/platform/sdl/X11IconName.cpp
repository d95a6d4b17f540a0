#include "platform/sdl/X11IconName.h"

#include <string>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

void SetX11IconName(SDL_Window* window, std::string_view name) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
  Display* display = info.info.x11.display;
  const Window x11Window = info.info.x11.window;
  std::string text(name);

  // WM_ICON_NAME in the encoding older window managers read: Latin-1 when the name allows it.
  char* list[] = {text.data()};
  XTextProperty property{};
  if (Xutf8TextListToTextProperty(display, list, 1, XStdICCTextStyle, &property) >= Success) {
    XSetWMIconName(display, x11Window, &property);
    XFree(property.value);
  }
  // _NET_WM_ICON_NAME in UTF-8, which current desktops prefer.
  XChangeProperty(display, x11Window, XInternAtom(display, "_NET_WM_ICON_NAME", False),
                  XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  XFlush(display);
}
