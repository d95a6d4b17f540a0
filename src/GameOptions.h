// The game's command line: the options it takes, one row each in a table (GameOptions.cpp),
// and what they ask of the program.
#pragma once
#ifndef DRAWPOKER_LAYER_PROGRAM
#error "src/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <optional>
#include <ostream>
#include <span>
#include <string_view>

// What the command line asks of the game.
struct GameOptions {
  bool help = false;        // print the usage and exit
  bool version = false;     // print the version and exit
  std::optional<int> zoom;  // screen pixels per pixel of the windows, each way
};

// The zoom that `text` names, "1" to "3"; nothing when it names none.
std::optional<int> ReadZoom(std::string_view text);

// The command line read: the options to play with, or the exit status of a command line
// answered without opening a window.
struct GameCommandLine {
  GameOptions options;
  std::optional<int> exitStatus;  // set when the program is to end at once
};

// Reads the arguments after the program's name. --help and --version are answered on `out`
// (exit status 0); an unknown option, a stray argument or a value an option cannot take gets
// one line on `errors` (exit status 2).
GameCommandLine ReadGameCommandLine(std::span<const std::string_view> arguments,
                                    std::ostream& out, std::ostream& errors);
