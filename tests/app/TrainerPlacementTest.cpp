// Where the trainer opens beside the game: the decision alone, and the real windows on screens
// of common sizes, checked against the back end's own bounds.
#include "app/TrainerPlacement.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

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
    std::optional<Point> kept;  // where the player put the trainer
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
      {"zoomed twice on a 4K screen", {0, 0, 3840, 2160}, {1107, 473}, {kWide, {1107, 473}, {2735, 473}}, 2},
      {"zoomed twice on a full-HD screen: narrow, over the game", {0, 0, 1920, 1080}, {0, 0},
       {kNarrow, {0, 0}, {1518, 0}}, 2},
      {"moved by the player, clear of the game: kept", {0, 0, 3840, 2160}, {1107, 473},
       {kWide, {1107, 473}, {0, 9}}, 2, Point{0, 9}},
      {"moved by the player, then the game brought in: still kept", {0, 0, 1920, 1080}, {1500, 900},
       {kWide, {1105, 448}, {10, 10}}, 1, Point{10, 10}},
      {"moved by the player, now over the game: beside it again", {0, 0, 3840, 2160}, {1107, 473},
       {kWide, {1107, 473}, {2735, 473}}, 2, Point{300, 9}},
      {"moved by the player, now off the work area: beside the game again", {0, 0, 1920, 1080}, {553, 236},
       {kWide, {553, 236}, {1368, 236}}, 1, Point{1600, 0}},
  };
  for (const Case& c : cases) {
    const TrainerPlacement placed = PlaceTrainer({c.workArea, GameFrameAt(c.game, c.zoom), kFrame, c.zoom, c.kept});
    EXPECT_EQ(Describe(placed), Describe(c.expected)) << c.what;
  }
}

// The real game, shown on a headless screen of that size where a window manager frames every
// window, and the player's keys.
struct Desktop {
  explicit Desktop(Size screen, Rect workArea = {}) : backend(screen, kFrame, workArea) { game.Show(); }

  void Press(Key key, char character = 0, KeyModifiers modifiers = {}, WindowId window = 0) {
    backend.PressKey(key, character, modifiers, window);
    application.ProcessFor(Milliseconds{0});
  }
  void ZoomIn(WindowId window = 0) { Press(Key::Character, '+', {.ctrl = true}, window); }
  void ZoomOut() { Press(Key::Character, '-', {.ctrl = true}); }
  TTrainerForm& Trainer() const { return *game.Trainer(); }
  Rect FrameOf(WindowId window) const { return backend.WindowPlacement(window).Frame(); }
  Point CornerOf(WindowId window) const { return {FrameOf(window).left, FrameOf(window).top}; }

  // Every pixel of the game's frame on the screen and uncovered, the trainer's frame whole
  // beside it and level with it, as the back end has them.
  void ExpectSideBySide(const std::string& when) const {
    ASSERT_TRUE(game.Trainer() != nullptr && game.Trainer()->Showing()) << when;
    const Rect work = backend.WorkArea(game.Window());
    const Rect gameFrame = FrameOf(game.Window());
    const Rect trainerFrame = FrameOf(Trainer().Window());
    EXPECT_EQ(gameFrame.Intersect(work), gameFrame) << when << ": the game is off the screen";
    EXPECT_EQ(trainerFrame.Intersect(work), trainerFrame) << when << ": the trainer is off the screen";
    EXPECT_TRUE(gameFrame.Intersect(trainerFrame).Empty()) << when << ": the trainer covers the game";
    EXPECT_EQ(trainerFrame.top, gameFrame.top) << when;
  }
  // The trainer in that layout, its window of that layout's size at the zoom.
  void ExpectLayout(Width width, int zoom, const std::string& when) const {
    EXPECT_EQ(Trainer().LayoutWidth(), width) << when;
    const Size client = trainer_layout::ClientSize(width);
    const Rect shown = backend.WindowPlacement(Trainer().Window()).client;
    EXPECT_EQ((Size{shown.width, shown.height}), (Size{client.width * zoom, client.height * zoom})) << when;
  }

  HeadlessBackend backend;
  TApplication application{backend};
  TForm1& game = application.CreateForm<TForm1>();
};

// F2 on screens of common sizes.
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
    Desktop desktop(c.screen, c.workArea);
    const Rect before = desktop.FrameOf(desktop.game.Window());
    desktop.Press(Key::F2);
    desktop.ExpectSideBySide(size);
    EXPECT_EQ(desktop.FrameOf(desktop.game.Window()) != before, c.gameMoves) << size;
    EXPECT_EQ(desktop.Trainer().LayoutWidth(), c.width) << size;
  }
}

// The zoom keys, in either window, change both windows' sizes: at each zoom the trainer takes
// the layout that fits and stands beside the game wherever the two fit side by side at all;
// where they cannot, it is narrow. Zoomed back, both stand where they stood.
TEST(TrainerBesideTheGame, EveryZoomChoosesTheLayoutAgainAndKeepsThePairApartWhereTheyFit) {
  constexpr std::optional<Width> kNoRoom;
  const struct Case {
    Size screen;
    std::array<std::optional<Width>, 3> atZoom;  // 1, 2, 3
  } cases[] = {
      {{1024, 768}, {Width::Narrow, kNoRoom, kNoRoom}},
      {{1366, 768}, {Width::Wide, kNoRoom, kNoRoom}},
      {{1920, 1080}, {Width::Wide, kNoRoom, kNoRoom}},
      {{2560, 1440}, {Width::Wide, Width::Wide, kNoRoom}},
      {{3840, 2160}, {Width::Wide, Width::Wide, Width::Wide}},
  };
  for (const Case& c : cases) {
    Desktop desktop(c.screen);
    desktop.Press(Key::F2);
    const auto check = [&](int zoom) {
      const std::string when = std::to_string(c.screen.width) + "x" + std::to_string(c.screen.height) + " at zoom " +
                               std::to_string(zoom);
      const std::optional<Width> width = c.atZoom.at(static_cast<std::size_t>(zoom - 1));
      desktop.ExpectLayout(width.value_or(Width::Narrow), zoom, when);
      if (width) desktop.ExpectSideBySide(when);
    };
    check(1);
    const Rect gameOpened = desktop.FrameOf(desktop.game.Window());
    const Rect trainerOpened = desktop.FrameOf(desktop.Trainer().Window());
    desktop.ZoomIn();
    check(2);
    desktop.ZoomIn(desktop.Trainer().Window());  // typed in the trainer
    check(3);
    desktop.ZoomOut();
    check(2);
    desktop.ZoomOut();
    check(1);
    EXPECT_EQ(desktop.FrameOf(desktop.game.Window()), gameOpened) << c.screen.width;
    EXPECT_EQ(desktop.FrameOf(desktop.Trainer().Window()), trainerOpened) << c.screen.width;
  }
}

// Opened again, the trainer takes the layout that fits the zoom of the moment.
TEST(TrainerBesideTheGame, ReopenedItChoosesItsLayoutAgain) {
  Desktop desktop({1920, 1080});
  desktop.Press(Key::F2);
  desktop.ExpectLayout(Width::Wide, 1, "first opened");
  desktop.Press(Key::F2);
  desktop.ZoomIn();
  desktop.Press(Key::F2);
  desktop.ExpectLayout(Width::Narrow, 2, "reopened at zoom 2");
  desktop.Press(Key::F2);
  desktop.ZoomOut();
  desktop.Press(Key::F2);
  desktop.ExpectLayout(Width::Wide, 1, "reopened at zoom 1");
  desktop.ExpectSideBySide("reopened at zoom 1");
}

// Closing the trainer puts the game back where it stood before the trainer moved it, however
// often the trainer moved it meanwhile; a game the player moved meanwhile stays where they put
// it, or, moved again by the trainer since, goes back there.
TEST(TrainerBesideTheGame, ClosedItPutsTheGameBackWhereThePlayerLastHadIt) {
  enum class Step { ZoomIn, ZoomOut, PlayerMovesGame };
  constexpr Point kPlayers{20, 30};
  const struct Case {
    const char* what;
    std::vector<Step> steps;        // between opening and closing the trainer
    std::optional<Point> expected;  // nothing: where it stood when the trainer opened
  } cases[] = {
      {"opened and closed", {}, std::nullopt},
      {"zoomed in and out", {Step::ZoomIn, Step::ZoomOut}, std::nullopt},
      {"moved by the player", {Step::PlayerMovesGame}, kPlayers},
      {"moved by the player, then zoomed in and out", {Step::PlayerMovesGame, Step::ZoomIn, Step::ZoomOut}, kPlayers},
  };
  for (const Case& c : cases) {
    Desktop desktop({1366, 768});
    const WindowId game = desktop.game.Window();
    const Point before = desktop.CornerOf(game);
    desktop.Press(Key::F2);
    ASSERT_NE(desktop.CornerOf(game), before) << "the trainer did not move the game";
    for (const Step step : c.steps) {
      switch (step) {
        case Step::ZoomIn: desktop.ZoomIn(); break;
        case Step::ZoomOut: desktop.ZoomOut(); break;
        case Step::PlayerMovesGame: desktop.backend.MoveWindow(game, kPlayers); break;
      }
    }
    desktop.Press(Key::F2);
    ASSERT_FALSE(desktop.Trainer().Showing()) << c.what;
    EXPECT_EQ(desktop.CornerOf(game), c.expected.value_or(before)) << c.what;
  }
}

// A trainer the player moved keeps its place through a zoom change while it stands clear of the
// game there; where it would cover the game, it goes beside the game again.
TEST(TrainerBesideTheGame, AZoomLeavesATrainerThePlayerMovedWhereTheyPutItUnlessItCoversTheGame) {
  Desktop desktop({3840, 2160});
  desktop.Press(Key::F2);
  const WindowId trainer = desktop.Trainer().Window();
  desktop.backend.MoveWindow(trainer, {0, 0});
  desktop.ZoomIn();
  EXPECT_EQ(desktop.CornerOf(trainer), (Point{0, 0}));
  desktop.ExpectLayout(Width::Wide, 2, "kept at zoom 2");

  desktop.backend.MoveWindow(trainer, {1000, 700});  // partly over the game, as the player may have it
  desktop.ZoomIn();
  desktop.ExpectSideBySide("zoom 3");
  desktop.ExpectLayout(Width::Wide, 3, "zoom 3");
}

}  // namespace
