#pragma once
#ifndef DRAWPOKER_LAYER_PLATFORM_SDL
#error "platform/sdl/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

struct SDL_Window;

// Xlib's default error handler ends the program (exit code 1) on any error, and two kinds come
// without any fault of ours:
// - SDL wakes its own waiting thread by sending an X event to one of our windows over a second
//   connection. A wake-up still queued when that window is destroyed comes back as a BadWindow
//   error when SDL closes the connection: a clean exit turned into a failure.
// - Another program may destroy one of our windows (`xdotool windowclose`): every request
//   about it then fails with BadWindow or BadDrawable, and the player's credits would be lost.
// The handler installed here lets both pass, noting the windows that are gone, and leaves every
// other error to the handler that was there before.
void InstallX11ErrorHandler();

// Errors about `window` are taken as news that it is gone. Nothing when it is not on X11.
void WatchX11Window(SDL_Window* window);
// Whether the X server has reported `window` gone (destroyed by another program).
bool X11WindowGone(SDL_Window* window);

// Returns once the X server has carried out every request sent for `window`'s display: every
// event it made before has arrived, and every error about those requests has been reported.
void WaitForX11Server(SDL_Window* window);
