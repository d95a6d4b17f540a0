#pragma once
#ifndef DRAWPOKER_LAYER_PLATFORM_SDL
#error "platform/sdl/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

// SDL wakes its own waiting thread by sending an X event to one of our windows over a second
// connection. A wake-up that is still queued when that window is destroyed comes back as a
// BadWindow error when SDL closes the connection, and Xlib's default error handler ends the
// program with exit code 1: a clean exit turned into a failure. This handler lets exactly
// that error pass and leaves every other error to the handler that was there before.
void IgnoreStaleWakeUpErrors();
