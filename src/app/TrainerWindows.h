#pragma once
#ifndef DRAWPOKER_LAYER_APP
#error "app/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <optional>

#include "app/TrainerPlacement.h"
#include "platform/Geometry.h"

class TForm;
class TTrainerForm;

// The game's window and the trainer's kept apart on the screen (see PlaceTrainer), and what was
// moved to keep them so.
//
// The trainer is placed beside the game, its layout chosen for the room there is, each time it
// opens and each time the zoom changes while it is open, from where the player had the game: a
// zoom and its way back leave both windows where they were. A window the player moves by hand
// is left where they put it: nothing follows it, and through a zoom change a trainer the player
// moved keeps its place while it stands clear of the game there. When the trainer closes, the
// game goes back to where it stood before the trainer moved it, unless the player has moved it
// since.
class TrainerWindows {
 public:
  explicit TrainerWindows(TForm& game) : game_(game) {}

  // Before the trainer opens: the game moves aside when the trainer needs the room. Where the
  // trainer is to open, and in which layout.
  TrainerPlacement Open();
  // The zoom has changed the size of both open windows: the trainer takes the layout and the
  // place that fit, the game moving aside when it must.
  void Rezoom(TTrainerForm& trainer);
  // The trainer has closed.
  void Closed();

 private:
  TrainerPlacement Arrange(std::optional<Point> trainerKept);
  Point GameCorner() const;

  TForm& game_;
  std::optional<Point> gameBefore_;  // where the game stood before the trainer moved it
  Point gamePut_;                    // where the game was last put, while gameBefore_ holds
  Point trainerPut_;                 // where the open trainer was put
};
