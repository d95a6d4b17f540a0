#pragma once
#ifndef DRAWPOKER_LAYER_PLATFORM
#error "platform/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <string>

// Hands an address or a file to the desktop's opener, `xdg-open`, without a shell and without
// waiting for it: detached as desktop launchers start programs, in a session of its own, its
// output discarded. Not tied to any back end: any POSIX one can use it.
class PosixShell {
 public:
  // Starts `xdg-open target` in `directory` (the current one when empty), returning once it
  // has been started. False when it could not be: no xdg-open on the PATH, or no such directory.
  static bool Open(const std::string& target, const std::string& directory);
};
