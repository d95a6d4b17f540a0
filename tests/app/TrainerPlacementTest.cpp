// Where the trainer opens beside the game: the decision alone, and the real windows on screens
// of common sizes, checked against the back end's own bounds.
#include "app/TrainerPlacement.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Form1Fixture.h"
#include "app/TrainerForm.h"
#include "app/TrainerLayout.h"

namespace {

// Openbox's frame of a resizable window: a title bar and a grip at the bottom.
constexpr Margins kFrame{.left = 1, .top = 20, .right = 1, .bottom = 5};
constexpr Size kGame{813, 607};
using trainer_layout::Width;

Rect GameFrameAt(Point topLeft, int zoom) {
  return Rect{topLeft.x, topLeft.y, kGame.width * zoom, kGame.height * zoom}.Grown(kFrame).Offset(kFrame.left, kFrame.top);
}

std::string Describe(const TrainerPlacement& p) {
  return std::string(p.width == Width::Narrow ? "narrow" : "wide") + " game " + std::to_string(p.game.x) + "," +
         std::to_string(p.game.y) + " trainer " + std::to_string(p.trainer.x) + "," + std::to_string(p.trainer.y);
}

TEST(PlaceTrainer, StandsBesideTheGameLevelWithItMovingItOnlyAsFarAsNeeded) {
  constexpr Width kWide = Width::Wide;
  constexpr Width kNarrow = Width::Narrow;
  // The top of a wide trainer's frame that ends at the bottom of a 768-line screen.
  constexpr int kLifted = 768 - (trainer_layout::kWideClientSize.height + kFrame.top + kFrame.bottom);
  const struct Case {
    const char* what;
    Rect workArea;
    Point game;  // the top-left corner of the game's frame
    TrainerPlacement expected;
    int zoom = 1;
    std::optional<Width> made;
  } cases[] = {
      {"room on the right", {0, 0, 1920, 1080}, {553, 236}, {kWide, {553, 236}, {1368, 236}}},
      {"room only on the left", {0, 0, 1920, 1080}, {1000, 236}, {kWide, {1000, 236}, {558, 236}}},
      {"no room either side: the game moves left", {0, 0, 1600, 900}, {393, 146}, {kWide, {343, 146}, {1158, 146}}},
      {"off the screen's left edge: brought in", {0, 0, 1920, 1080}, {-300, 100}, {kWide, {0, 100}, {815, 100}}},
      {"the taller trainer lifts both", {0, 0, 1366, 768}, {276, 140}, {kWide, {109, kLifted}, {924, kLifted}}},
      {"below a panel", {0, 27, 1366, 741}, {276, 0}, {kWide, {109, 27}, {924, 27}}},
      {"too narrow for the wide one", {0, 0, 1024, 768}, {105, 80}, {kNarrow, {7, 80}, {822, 80}}},
      {"too low for the wide one", {0, 0, 1920, 640}, {553, 0}, {kNarrow, {553, 0}, {1368, 0}}},
      {"too small for both: the trainer whole, over the game", {0, 0, 800, 600}, {0, 0}, {kNarrow, {0, 0}, {598, 0}}},
      {"made narrow, it stays narrow", {0, 0, 1920, 1080}, {553, 236}, {kNarrow, {553, 236}, {1368, 236}}, 1, kNarrow},
      {"zoomed twice on a 4K screen", {0, 0, 3840, 2160}, {1107, 473}, {kWide, {1107, 473}, {2735, 473}}, 2},
  };
  for (const Case& c : cases) {
    const TrainerPlacement placed = PlaceTrainer({c.workArea, GameFrameAt(c.game, c.zoom), kFrame, c.zoom, c.made});
    EXPECT_EQ(Describe(placed), Describe(c.expected)) << c.what;
  }
}

// Every pixel of the game's frame on the screen and uncovered, the trainer's frame whole beside
// it and level with it, as the back end has them.
void ExpectSideBySide(const HeadlessBackend& backend, const TForm1& game, const std::string& when) {
  ASSERT_TRUE(game.Trainer() != nullptr && game.Trainer()->Showing()) << when;
  const Rect work = backend.WorkArea(game.Window());
  const Rect gameFrame = backend.WindowPlacement(game.Window()).Frame();
  const Rect trainerFrame = backend.WindowPlacement(game.Trainer()->Window()).Frame();
  EXPECT_EQ(gameFrame.Intersect(work), gameFrame) << when << ": the game is off the screen";
  EXPECT_EQ(trainerFrame.Intersect(work), trainerFrame) << when << ": the trainer is off the screen";
  EXPECT_TRUE(gameFrame.Intersect(trainerFrame).Empty()) << when << ": the trainer covers the game";
  EXPECT_EQ(trainerFrame.top, gameFrame.top) << when;
}

void Press(HeadlessBackend& backend, TApplication& application, Key key, char character = 0,
           KeyModifiers modifiers = {}) {
  backend.PressKey(key, character, modifiers);
  application.ProcessFor(Milliseconds{0});
}

// The real game and trainer on the headless back end: F2 on screens of common sizes.
TEST(TrainerBesideTheGame, NeverCoversTheGameOnCommonScreens) {
  const struct Case {
    Size screen;
    Rect workArea;  // empty: the whole screen
    bool gameMoves;
    Width width;
  } cases[] = {
      {{1280, 800}, {}, true, Width::Wide},
      {{1366, 768}, {}, true, Width::Wide},
      {{1600, 900}, {}, true, Width::Wide},
      {{1920, 1080}, {}, false, Width::Wide},
      {{1366, 768}, {0, 27, 1366, 741}, true, Width::Wide},
      {{1024, 768}, {}, true, Width::Narrow},
  };
  for (const Case& c : cases) {
    const std::string size = std::to_string(c.screen.width) + "x" + std::to_string(c.screen.height);
    HeadlessBackend backend(c.screen, kFrame, c.workArea);
    TApplication application(backend);
    auto& game = application.CreateForm<TForm1>();
    game.Show();
    const Rect before = backend.WindowPlacement(game.Window()).Frame();
    Press(backend, application, Key::F2);
    ExpectSideBySide(backend, game, size);
    EXPECT_EQ(backend.WindowPlacement(game.Window()).Frame() != before, c.gameMoves) << size;
    EXPECT_EQ(game.Trainer()->LayoutWidth(), c.width) << size;
  }
}

// On a 4K screen: the trainer opens at the game's zoom, and stays beside the game as the zoom
// keys in either window change both.
TEST(TrainerBesideTheGame, StaysBesideTheGameAtEveryZoom) {
  HeadlessBackend backend({3840, 2160}, kFrame);
  TApplication application(backend);
  auto& game = application.CreateForm<TForm1>();
  application.SetZoom(2);
  game.Show();
  Press(backend, application, Key::F2);
  ExpectSideBySide(backend, game, "zoom 2");
  EXPECT_EQ(backend.WindowPlacement(game.Trainer()->Window()).client.width, 2 * trainer_layout::kWideClientSize.width);
  Press(backend, application, Key::Character, '+', {.ctrl = true});
  ExpectSideBySide(backend, game, "zoom 3");
  EXPECT_EQ(backend.WindowPlacement(game.Window()).client.width, 3 * kGame.width);
  Press(backend, application, Key::Character, '-', {.ctrl = true});
  Press(backend, application, Key::Character, '-', {.ctrl = true});
  ExpectSideBySide(backend, game, "zoom 1");
  EXPECT_EQ(backend.WindowPlacement(game.Trainer()->Window()).client.width, trainer_layout::kWideClientSize.width);
}

}  // namespace
