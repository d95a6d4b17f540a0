// The game: its main window, named by its layout, until the player closes it; or the answer
// to a command line that asks for no window.
#include <iostream>
#include <string_view>
#include <vector>

#include "GameOptions.h"
#include "GameProgram.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const GameCommandLine commandLine = ReadGameCommandLine(arguments, std::cout, std::cerr);
  if (commandLine.exitStatus) return *commandLine.exitStatus;
  return RunGame("drawpoker", commandLine.options);
}
