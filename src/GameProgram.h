// The game as a program: its main window on the desktop, from start to exit code.
#pragma once
#ifndef DRAWPOKER_LAYER_PROGRAM
#error "src/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <functional>
#include <string_view>

class TForm1;

// Opens the game's main window on the desktop and runs it until it closes. Returns the
// program's exit code: 0, or 1 after one line on stderr (prefixed with `program`) when the
// fonts, the display or the window are missing. `prepare` may change the new window before
// it first shows.
int RunGame(std::string_view program, const std::function<void(TForm1&)>& prepare = {});
