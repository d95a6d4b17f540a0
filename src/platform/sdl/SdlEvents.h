#pragma once
#ifndef DRAWPOKER_LAYER_PLATFORM_SDL
#error "platform/sdl/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <optional>

#include <SDL_events.h>

#include "platform/Event.h"

// The layer's event for one SDL event, or nothing for those the layer has no use for.
// `now` is the back end's clock (SDL_GetTicks64), used to widen SDL's 32-bit timestamps.
// SDL_QUIT (a signal such as Ctrl+C; the back end keeps SDL from sending it when the last
// window closes) becomes Quit, addressed to no window: the application ends its loop.
std::optional<Event> TranslateSdlEvent(const SDL_Event& sdl, Milliseconds now);
