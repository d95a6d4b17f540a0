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
  if (desktop.made) return *desktop.made;
  return SideBySide(desktop, FrameSize(desktop, Width::Wide)) ? Width::Wide : Width::Narrow;
}

}  // namespace

TrainerPlacement PlaceTrainer(const TrainerDesktop& desktop) {
  const Rect& work = desktop.workArea;
  const Rect& game = desktop.gameFrame;
  const Width width = ChosenWidth(desktop);
  const Size trainer = FrameSize(desktop, width);

  int gameLeft = game.MovedInto(work).left;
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
