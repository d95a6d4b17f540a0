#include "app/TrainerWindows.h"

#include <utility>

#include "app/TrainerForm.h"
#include "platform/Application.h"
#include "platform/Backend.h"
#include "platform/Form.h"

namespace {

Point Corner(const Backend& backend, WindowId window) {
  const Rect frame = backend.WindowPlacement(window).Frame();
  return {frame.left, frame.top};
}

}  // namespace

Point TrainerWindows::GameCorner() const { return Corner(game_.Application().GetBackend(), game_.Window()); }

TrainerPlacement TrainerWindows::Open() {
  const TrainerPlacement place = Arrange(std::nullopt);
  trainerPut_ = place.trainer;
  return place;
}

void TrainerWindows::Rezoom(TTrainerForm& trainer) {
  Backend& backend = game_.Application().GetBackend();
  const Point trainerNow = Corner(backend, trainer.Window());
  const TrainerPlacement place = Arrange(trainerNow != trainerPut_ ? std::optional(trainerNow) : std::nullopt);
  trainer.SetLayoutWidth(place.width);
  if (place.trainer != trainerNow) backend.MoveWindow(trainer.Window(), place.trainer);
  trainerPut_ = place.trainer;
}

// Arranged from where the player had the game: while it stands where the trainer put it, that
// is where it stood before, so a zoom and its way back leave both windows where they were. The
// place the game leaves is the one to come back to, unless the trainer put it there.
TrainerPlacement TrainerWindows::Arrange(std::optional<Point> trainerKept) {
  Backend& backend = game_.Application().GetBackend();
  const Backend::Placement game = backend.WindowPlacement(game_.Window());
  const Rect frame = game.Frame();
  const Point now{frame.left, frame.top};
  const bool putByTrainer = gameBefore_ && now == gamePut_;
  const Point players = putByTrainer ? *gameBefore_ : now;
  const TrainerPlacement place =
      PlaceTrainer({backend.WorkArea(game_.Window()), {players.x, players.y, frame.width, frame.height}, game.frame,
                    game_.Application().Zoom(), trainerKept});
  if (place.game == now) return place;
  if (!putByTrainer) gameBefore_ = now;
  backend.MoveWindow(game_.Window(), place.game);
  gamePut_ = place.game;
  return place;
}

// Back where it stood, as far as the work area lets it now (the zoom may have changed since).
void TrainerWindows::Closed() {
  const std::optional<Point> before = std::exchange(gameBefore_, std::nullopt);
  if (!before || !game_.Showing() || GameCorner() != gamePut_) return;
  Backend& backend = game_.Application().GetBackend();
  const Rect frame = backend.WindowPlacement(game_.Window()).Frame();
  const Rect back = Rect{before->x, before->y, frame.width, frame.height}.MovedInto(backend.WorkArea(game_.Window()));
  backend.MoveWindow(game_.Window(), {back.left, back.top});
}
