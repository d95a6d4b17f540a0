#include "app/TrainerPlacement.h"

#include <algorithm>

namespace {

using trainer_layout::Width;

Size FrameSize(const TrainerDesktop& desktop, Width width) {
  const Size client = trainer_layout::ClientSize(width);
  const Margins& frame = desktop.frame;
  return {client.width * desktop.zoom + frame.left + frame.right,
          client.height * desktop.zoom + frame.top + frame.bottom};
}

// The start of a stretch of `length` moved as little as takes to lie in [low, high); the low
// end wins when it cannot.
int Into(int start, int length, int low, int high) { return std::max(low, std::min(start, high - length)); }

bool SideBySide(const TrainerDesktop& desktop, Size trainer) {
  return desktop.gameFrame.width + trainer.width <= desktop.workArea.width &&
         std::max(desktop.gameFrame.height, trainer.height) <= desktop.workArea.height;
}

Width ChosenWidth(const TrainerDesktop& desktop) {
  return SideBySide(desktop, FrameSize(desktop, Width::Wide)) ? Width::Wide : Width::Narrow;
}

// The trainer's frame where the player put it, when it stands whole in the work area there and
// clear of the game's.
std::optional<Rect> KeptFrame(const TrainerDesktop& desktop, const Rect& game, Size trainer) {
  if (!desktop.trainerKept) return std::nullopt;
  const Rect kept{desktop.trainerKept->x, desktop.trainerKept->y, trainer.width, trainer.height};
  if (kept.Intersect(desktop.workArea) != kept || !kept.Intersect(game).Empty()) return std::nullopt;
  return kept;
}

}  // namespace

TrainerPlacement PlaceTrainer(const TrainerDesktop& desktop) {
  const Rect& work = desktop.workArea;
  const Rect game = desktop.gameFrame.MovedInto(work);
  const Width width = ChosenWidth(desktop);
  const Size trainer = FrameSize(desktop, width);
  if (const auto kept = KeptFrame(desktop, game, trainer))
    return {width, {game.left, game.top}, {kept->left, kept->top}};

  int gameLeft = game.left;
  int trainerLeft = gameLeft + game.width;
  if (trainerLeft + trainer.width > work.Right()) {
    if (gameLeft - trainer.width >= work.left) {
      trainerLeft = gameLeft - trainer.width;
    } else {
      gameLeft = std::max(work.left, work.Right() - trainer.width - game.width);
      trainerLeft = Into(gameLeft + game.width, trainer.width, work.left, work.Right());
    }
  }
  const int top = Into(game.top, std::max(game.height, trainer.height), work.top, work.Bottom());
  return {width, {gameLeft, top}, {trainerLeft, top}};
}
