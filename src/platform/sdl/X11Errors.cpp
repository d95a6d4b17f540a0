#include "platform/sdl/X11Errors.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>

#include <algorithm>
#include <mutex>
#include <optional>
#include <vector>

namespace {

XErrorHandler previousHandler = nullptr;

// Every window the back end has made (X ids are not reused), and those reported gone. Errors
// come on whichever thread made the request.
std::mutex windowsLock;
std::vector<XID> watchedWindows;
std::vector<XID> goneWindows;

bool Contains(const std::vector<XID>& windows, XID window) {
  return std::ranges::find(windows, window) != windows.end();
}

// Only a window that no longer exists makes a request about it fail with these errors.
bool NotesAGoneWindow(const XErrorEvent& error) {
  if (error.error_code != BadWindow && error.error_code != BadDrawable) return false;
  const std::scoped_lock lock(windowsLock);
  if (!Contains(watchedWindows, error.resourceid)) return false;
  if (!Contains(goneWindows, error.resourceid)) goneWindows.push_back(error.resourceid);
  return true;
}

// A GC that SDL made for a window already gone was never made: freeing it fails as well.
bool FreesAGcNeverMade(const XErrorEvent& error) {
  if (error.error_code != BadGC || error.request_code != X_FreeGC) return false;
  const std::scoped_lock lock(windowsLock);
  return !goneWindows.empty();
}

int HandleXError(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  if (NotesAGoneWindow(*error) || FreesAGcNeverMade(*error)) return 0;
  return previousHandler != nullptr ? previousHandler(display, error) : 0;
}

struct X11Handles {
  Display* display;
  XID window;
};

std::optional<X11Handles> HandlesOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  return X11Handles{info.info.x11.display, info.info.x11.window};
}

}  // namespace

void InstallX11ErrorHandler() {
  if (previousHandler != nullptr) return;
  previousHandler = XSetErrorHandler(HandleXError);
}

void WatchX11Window(SDL_Window* window) {
  const auto handles = HandlesOf(window);
  if (!handles) return;
  const std::scoped_lock lock(windowsLock);
  if (!Contains(watchedWindows, handles->window)) watchedWindows.push_back(handles->window);
}

bool X11WindowGone(SDL_Window* window) {
  const auto handles = HandlesOf(window);
  if (!handles) return false;
  const std::scoped_lock lock(windowsLock);
  return Contains(goneWindows, handles->window);
}

void WaitForX11Server(SDL_Window* window) {
  if (const auto handles = HandlesOf(window)) XSync(handles->display, False);
}
