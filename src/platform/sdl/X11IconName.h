#pragma once
#ifndef DRAWPOKER_LAYER_PLATFORM_SDL
#error "platform/sdl/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <string_view>

struct SDL_Window;

// Sets the name an X11 desktop shows for the window while it is iconified (WM_ICON_NAME and
// _NET_WM_ICON_NAME), which SDL 2 has no call for; the window's caption stays as it is.
// Does nothing when the window is not on X11.
void SetX11IconName(SDL_Window* window, std::string_view name);
