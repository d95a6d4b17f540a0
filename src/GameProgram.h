// The game as a program: its main window on the desktop, from start to exit code.
#pragma once
#ifndef DRAWPOKER_LAYER_PROGRAM
#error "src/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <functional>
#include <string_view>

#include "GameOptions.h"

class TForm1;

// Opens the game's main window on the desktop, as `options` ask, and runs it until it closes.
// The zoom not given there comes from the environment (DRAWPOKER_ZOOM). Returns the program's
// exit code: 0; or 1 after one line on stderr (prefixed with `program`) when the fonts, the
// display or the window are missing; or 2, likewise, when DRAWPOKER_ZOOM names no zoom.
// `prepare` may change the new window before it first shows.
int RunGame(std::string_view program, const GameOptions& options = {},
            const std::function<void(TForm1&)>& prepare = {});
