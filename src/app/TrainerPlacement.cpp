#include "app/TrainerPlacement.h"

#include <algorithm>

namespace {

Size FrameSize(Size client, const Margins& frame) {
  return {client.width + frame.left + frame.right, client.height + frame.top + frame.bottom};
}

// The start of a stretch of `length` moved as little as takes to lie in [low, high); the low
// end wins when it cannot.
int Into(int start, int length, int low, int high) { return std::max(low, std::min(start, high - length)); }

bool SideBySide(const TrainerDesktop& desktop, Size trainer) {
  return desktop.gameFrame.width + trainer.width <= desktop.workArea.width &&
         std::max(desktop.gameFrame.height, trainer.height) <= desktop.workArea.height;
}

}  // namespace

TrainerPlacement PlaceTrainer(const TrainerDesktop& desktop) {
  const Rect& work = desktop.workArea;
  const Rect& game = desktop.gameFrame;
  const Size wide = FrameSize(desktop.wideClient, desktop.frame);
  const bool narrow = !SideBySide(desktop, wide);
  const Size trainer = narrow ? FrameSize(desktop.narrowClient, desktop.frame) : wide;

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
  return {narrow, {gameLeft, top}, {trainerLeft, top}};
}
