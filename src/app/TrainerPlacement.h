#pragma once
#ifndef DRAWPOKER_LAYER_APP
#error "app/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <optional>

#include "app/TrainerLayout.h"
#include "platform/Geometry.h"

// Where the trainer stands beside the game's window, and in which layout, decided from the
// desktop's figures alone so that any screen can be checked. Positions and sizes are in screen
// pixels, the zoom included.
//
// The trainer stands level with the game, frame top to frame top, and never covers it:
//   1. wide when the two frames fit side by side in the work area, else narrow;
//   2. right of the game when there is room there, else left of it, else the game moves left
//      just far enough for the trainer to stand right of it against the work area's edge;
//   3. both move up just far enough for the taller to end inside the work area.
// The game is first brought wholly into the work area when it stands partly outside. When even
// the narrow trainer cannot stand beside it, the trainer goes against the work area's right
// edge, over the game, and stays whole.
//
// A trainer the player has put somewhere by hand stays there, in the layout of rule 1, as long
// as it stands whole in the work area there and clear of the game; the game then moves only
// into the work area.
struct TrainerDesktop {
  Rect workArea;   // the part of the screen windows may take
  Rect gameFrame;  // the game's window, its frame included
  Margins frame;   // the frame the window manager puts around a window
  int zoom = 1;    // screen pixels per pixel of the windows, each way
  std::optional<Point> trainerKept;  // the top-left corner of the frame of a trainer the player moved
};

struct TrainerPlacement {
  trainer_layout::Width width = trainer_layout::Width::Wide;
  Point game;     // the top-left corner of the game's frame
  Point trainer;  // the top-left corner of the trainer's frame
};

TrainerPlacement PlaceTrainer(const TrainerDesktop& desktop);
