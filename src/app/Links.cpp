#include "app/Links.h"

#include <array>
#include <exception>
#include <string>

#include "platform/Backend.h"

namespace {

// The desktop's show commands by mode 0..12.
constexpr std::array<int, 13> kShowCommands{0, 3, 6, 9, 5, 10, 10, 3, 2, 7, 8, 4, 1};
constexpr int kShowDefault = 10;

// Drive "C:\" of the old desktop: the root of the file system here.
constexpr std::string_view kWorkingDirectory = "/";

}  // namespace

int ShowCommandOf(ShowMode mode) {
  return mode >= 0 && mode < static_cast<int>(kShowCommands.size())
             ? kShowCommands[static_cast<std::size_t>(mode)]
             : kShowDefault;
}

void OpenLink(Backend& backend, std::string_view target, ShowMode mode) {
  try {
    backend.ShellOpen({"open", std::string(target), "", std::string(kWorkingDirectory), ShowCommandOf(mode)});
  } catch (const std::exception&) {
    // A failed launch is not the player's concern and must not end the game.
  }
}
