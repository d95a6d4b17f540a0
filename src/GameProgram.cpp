#include "GameProgram.h"

#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include "app/Form1.h"
#include "app/Form1Layout.h"
#include "platform/Application.h"
#include "platform/Resources.h"
#include "platform/sdl/SdlBackend.h"

namespace {

constexpr int kUsageError = 2;
// The windows' icon, compiled into the game: assets/icon/drawpoker.bmp.
constexpr std::string_view kIcon = "DRAWPOKER";

// The zoom the command line asks for, else DRAWPOKER_ZOOM's, else 1; nothing when the variable
// names no zoom.
std::optional<int> ChosenZoom(const GameOptions& options) {
  if (options.zoom) return options.zoom;
  const char* variable = std::getenv("DRAWPOKER_ZOOM");
  if (variable == nullptr || *variable == '\0') return 1;
  return ReadZoom(variable);
}

}  // namespace

int RunGame(std::string_view program, const GameOptions& options, const std::function<void(TForm1&)>& prepare) {
  const std::optional<int> zoom = ChosenZoom(options);
  if (!zoom) {
    std::cerr << program << ": DRAWPOKER_ZOOM takes 1, 2 or 3\n";
    return kUsageError;
  }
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
  application.SetZoom(*zoom);
  auto& form = application.CreateForm<TForm1>();
  if (prepare) prepare(form);
  application.SetTitle(std::string(layout::kApplicationTitle));
  if (const auto icon = FindResource(kIcon)) backend->SetApplicationIcon(*icon);
  if (!application.Run()) {
    const std::string& reason = backend->WindowError();
    std::cerr << program << ": cannot open the game's window" << (reason.empty() ? "" : ": " + reason) << '\n';
    return 1;
  }
  return 0;
}
