#include "GameProgram.h"

#include <iostream>
#include <string>

#include "app/Form1.h"
#include "app/Form1Layout.h"
#include "platform/Application.h"
#include "platform/sdl/SdlBackend.h"

int RunGame(std::string_view program, const std::function<void(TForm1&)>& prepare) {
  // Never deal blind: without its faces the window would show no credits and no pay table.
  if (const auto missing = layout::MissingFace()) {
    std::cerr << program << ": " << *missing << '\n';
    return 1;
  }
  std::string error;
  const auto backend = SdlBackend::Create(error);
  if (!backend) {
    std::cerr << program << ": " << error << '\n';
    return 1;
  }
  TApplication application(*backend);
  auto& form = application.CreateForm<TForm1>();
  if (prepare) prepare(form);
  application.SetTitle(std::string(layout::kApplicationTitle));
  if (!application.Run()) {
    const std::string& reason = backend->WindowError();
    std::cerr << program << ": cannot open the game's window" << (reason.empty() ? "" : ": " + reason) << '\n';
    return 1;
  }
  return 0;
}
