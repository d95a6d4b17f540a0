#pragma once

#include <optional>

#include <SDL_events.h>

#include "platform/Event.h"

// The layer's event for one SDL event, or nothing for those the layer has no use for.
// `now` is the back end's clock (SDL_GetTicks64), used to widen SDL's 32-bit timestamps.
// SDL_QUIT (a signal such as Ctrl+C) becomes a CloseRequest for window 0: the back end
// knows which window is the main one.
std::optional<Event> TranslateSdlEvent(const SDL_Event& sdl, Milliseconds now);
