#pragma once

#include <string>

#include "support/ChildProcess.h"
#include "support/TemporaryFolder.h"

// A player's desktop on an X server: openbox, a click-to-focus window manager from Debian,
// with a configuration of its own (the user's and the system's are not read): a click on a
// window focuses and raises it, the frames have a title bar with the title and a close button,
// and new windows take the focus.
class ClickToFocusDesktop {
 public:
  explicit ClickToFocusDesktop(const std::string& display);

  // Waits until the window manager manages the screen; false when it never does.
  bool WaitUntilRunning();

 private:
  std::string display_;
  TemporaryFolder home_;
  ChildProcess manager_;
};
