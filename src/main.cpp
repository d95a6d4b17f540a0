// Start-up: create the main window from its layout, name the program, run the loop.
#include <iostream>
#include <string>

#include "app/Form1.h"
#include "app/Form1Layout.h"
#include "platform/Application.h"
#include "platform/sdl/SdlBackend.h"

int main() {
  // Never deal blind: without its faces the window would show no credits and no pay table.
  if (const auto missing = layout::MissingFace()) {
    std::cerr << "drawpoker: " << *missing << '\n';
    return 1;
  }
  std::string error;
  const auto backend = SdlBackend::Create(error);
  if (!backend) {
    std::cerr << "drawpoker: " << error << '\n';
    return 1;
  }
  TApplication application(*backend);
  application.CreateForm<TForm1>();
  application.SetTitle(std::string(layout::kApplicationTitle));
  if (!application.Run()) {
    const std::string& reason = backend->WindowError();
    std::cerr << "drawpoker: cannot open the game's window" << (reason.empty() ? "" : ": " + reason) << '\n';
    return 1;
  }
  return 0;
}
