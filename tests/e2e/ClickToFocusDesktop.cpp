#include "ClickToFocusDesktop.h"

#include <chrono>
#include <fstream>

#include "GameOnScreen.h"
#include "support/Polling.h"
#include "support/XDisplay.h"

namespace {

// Openbox's defaults for focus, and the mouse bindings of a stock desktop that the tests use.
constexpr const char* kConfiguration = R"(<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <theme><name>Clearlooks</name><titleLayout>LC</titleLayout></theme>
  <mouse>
    <context name="Client Titlebar">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
    </context>
    <context name="Close">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Left" action="Click"><action name="Close"/></mousebind>
    </context>
  </mouse>
</openbox_config>
)";

std::filesystem::path WrittenConfiguration(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / "rc.xml";
  std::ofstream(file) << kConfiguration;
  return file;
}

}  // namespace

ClickToFocusDesktop::ClickToFocusDesktop(const std::string& display)
    : display_(display),
      manager_({.program = "openbox",
                .arguments = {"--config-file", WrittenConfiguration(home_.Path()).string(), "--sm-disable"},
                .environment = {{"DISPLAY", display},
                                {"HOME", home_.Path().string()},
                                {"XDG_CONFIG_HOME", home_.Path().string()},
                                {"XDG_CACHE_HOME", home_.Path().string()}},
                .errorFile = home_.Path() / "openbox.log"}) {}

// Openbox announces itself while it is still starting, and a window it is asked to map then
// stays unmapped for good. So it counts as running once it has framed a window of ours: a
// probe that is not framed soon was asked too early, and a new one is mapped. The probes go
// with this connection.
bool ClickToFocusDesktop::WaitUntilRunning() {
  XDisplay screen(display_);
  if (!screen.Connected() || !WaitFor([&] { return screen.HasWindowManager(); }, GameOnScreen::kPatience))
    return false;
  constexpr std::chrono::milliseconds kFramingTime{500};
  return WaitFor(
      [&] {
        const XDisplay::WindowId probe = screen.OpenWindow({0, 0, 10, 10});
        return WaitFor([&] { return screen.FrameOf(probe) != probe; }, kFramingTime);
      },
      GameOnScreen::kPatience);
}
