// The game's main window on the real back end, started with no credits: the first Deal brings
// the warning box at once, for the tests of that box on a desktop.
#include <iostream>
#include <string>

#include "app/Form1.h"
#include "app/Form1Layout.h"
#include "platform/Application.h"
#include "platform/Label.h"
#include "platform/sdl/SdlBackend.h"

int main() {
  std::string error;
  const auto backend = SdlBackend::Create(error);
  if (!backend) {
    std::cerr << "game_without_credits: " << error << '\n';
    return 1;
  }
  TApplication application(*backend);
  auto& form = application.CreateForm<TForm1>();
  // The game keeps its credits in the label that shows them.
  if (auto* credits = form.Find<TLabel>("Pot")) credits->SetCaption("0");
  application.SetTitle(std::string(layout::kApplicationTitle));
  return application.Run() ? 0 : 1;
}
