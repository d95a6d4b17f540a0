// The real program with its trainer on a private X server: F2 opens the second window beside
// the game's, a deal with hints on shows the engine's best hold there, F2 closes it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ClickToFocusDesktop.h"
#include "GameOnScreen.h"
#include "app/TrainerLayout.h"
#include "app/TrainerSession.h"
#include "platform/Bitmap.h"
#include "strategy/Strategy.h"
#include "support/Polling.h"
#include "support/XvfbServer.h"

namespace {

// Wide enough for the trainer to stand right of the centred game.
constexpr Size kScreen{1920, 1080};

// The card whose picture fills the part of the position that no neighbour covers.
std::optional<cdCardDeck> CardShown(const Surface& screen, int position) {
  constexpr int kOverlap = 8;
  const Rect bounds = LayoutBounds("CardDeck" + std::to_string(position));
  const Rect area{bounds.left + kOverlap, bounds.top + 1, bounds.width - 2 * kOverlap, bounds.height - 2};
  for (int code = 1; code <= 52; ++code) {
    const TBitmap picture = LoadBitmapResource(CardResourceName(static_cast<cdCardDeck>(code)));
    bool same = true;
    for (int y = area.top; y < area.Bottom() && same; y += 3)
      for (int x = area.left; x < area.Right() && same; x += 3)
        same = screen.At(x, y) == picture.At(x - bounds.left, y - bounds.top);
    if (same) return static_cast<cdCardDeck>(code);
  }
  return std::nullopt;
}

// The held mark of row 1 shows as a yellow border left of the card.
bool MarkedHeld(const Surface& trainer, int position) {
  const std::string_view name = trainer_layout::row::kFrame[0][static_cast<std::size_t>(position - 1)];
  for (const auto& entry : trainer_layout::Components(trainer_layout::Width::Wide))
    if (entry.name == name) return trainer.At(entry.bounds.left + 1, entry.bounds.top + 20) == clYellow;
  return false;
}

TEST(TrainerProgramTest, F2OpensTheTrainerBesideTheGameHintsShowTheBestHoldF2ClosesIt) {
  const XvfbServer server(kScreen.width, kScreen.height);
  ASSERT_FALSE(server.Display().empty()) << "Xvfb did not start";
  GameOnScreen game(server.Display(), {.program = DRAWPOKER_PROGRAM, .environment = {{"SDL_AUDIODRIVER", "none"}}});
  ASSERT_TRUE(game.WaitForWindow());
  XDisplay& display = game.Screen();
  const pid_t pid = game.Process().Pid();

  game.PressKey("F2");
  std::vector<XDisplay::WindowId> windows;
  ASSERT_TRUE(WaitFor([&] { return (windows = display.WindowsOfProcess(pid)).size() == 2; }, GameOnScreen::kPatience))
      << "no second window";
  const XDisplay::WindowId trainerWindow = windows[0] == game.Window() ? windows[1] : windows[0];
  const Rect main = game.ClientArea();
  const Rect trainer = display.ClientArea(trainerWindow);
  EXPECT_EQ(trainer.left, main.Right());
  EXPECT_EQ(trainer.top, main.top);
  EXPECT_EQ(trainer.width, trainer_layout::kWideClientSize.width);

  const auto trainerShot = [&] { return display.Grab(trainer); };
  const Surface before = trainerShot();
  display.Click({trainer.left + 60, trainer.top + 20});  // the Hints button
  ASSERT_TRUE(WaitFor([&] { return Differ(trainerShot(), before, {8, 8, 108, 25}); }, GameOnScreen::kPatience));

  game.PressKey("d");
  Hand dealt{};
  ASSERT_TRUE(WaitFor([&] {
    const Surface screen = game.Shot();
    for (int p = 1; p <= 5; ++p) {
      const auto card = CardShown(screen, p);
      if (!card) return false;
      dealt[static_cast<std::size_t>(p - 1)] = *card;
    }
    return true;
  }, GameOnScreen::kPatience)) << "the five dealt cards were not recognised";

  const RankedHolds ranked = StrategyEngine(MachinePays()).Analyse(dealt);
  const std::string value = ExpectedPayout(ranked[0]).Format(2);
  const TFont valueFont{"Arial", 21, true, clWhite};
  EXPECT_TRUE(WaitFor([&] {
    const Surface shown = trainerShot();
    for (int p = 1; p <= 5; ++p)
      if (MarkedHeld(shown, p) != Keeps(ranked[0].hold, static_cast<std::size_t>(p - 1))) return false;
    return ShowsTextRightAligned(shown, 432, 110, valueFont, value);
  }, GameOnScreen::kPatience)) << "the best hold, worth " << value << ", is not shown";

  game.PressKey("F2");
  EXPECT_TRUE(WaitFor([&] { return display.WindowsOfProcess(pid).size() == 1; }, GameOnScreen::kPatience))
      << "F2 did not close the trainer";
}

// On a player's desktop where the centred game leaves room on neither side of it, F2 moves the
// game's window left and opens the trainer right of it, frames level, both whole: wide at
// 1366 x 768, narrow at 1024 x 768. Zoomed in, where the two cannot stand apart, the trainer
// turns narrow; zoomed out again, both stand where they stood; F2 closes it, and the game goes
// back where it stood before.
TEST(TrainerOnDesktopTest, F2MovesTheGameAsideTheZoomRearrangesBothClosedTheGameGoesBack) {
  using trainer_layout::kNarrowClientSize;
  for (const auto& [screenSize, trainerWidth] :
       {std::pair{Size{1366, 768}, trainer_layout::kWideClientSize.width},
        std::pair{Size{1024, 768}, kNarrowClientSize.width}}) {
    SCOPED_TRACE(screenSize.width);
    const XvfbServer server(screenSize.width, screenSize.height);
    ASSERT_FALSE(server.Display().empty()) << "Xvfb did not start";
    ClickToFocusDesktop desktop(server.Display());
    ASSERT_TRUE(desktop.WaitUntilRunning()) << "the window manager did not start";
    GameOnScreen game(server.Display(), {.program = DRAWPOKER_PROGRAM, .environment = {{"SDL_AUDIODRIVER", "none"}}});
    ASSERT_TRUE(game.WaitForWindow());
    XDisplay& display = game.Screen();
    const Rect screen{0, 0, screenSize.width, screenSize.height};
    const Rect before = display.ClientArea(display.FrameOf(game.Window()));

    Rect gameFrame;
    Rect trainerFrame;
    Rect trainerClient;
    const auto look = [&] {
      const auto windows = display.WindowsOfProcess(game.Process().Pid());
      if (windows.size() != 2) return false;
      const XDisplay::WindowId trainer = windows[0] == game.Window() ? windows[1] : windows[0];
      if (display.FrameOf(trainer) == trainer) return false;  // not framed yet
      gameFrame = display.ClientArea(display.FrameOf(game.Window()));
      trainerFrame = display.ClientArea(display.FrameOf(trainer));
      trainerClient = display.ClientArea(trainer);
      return true;
    };
    // The trainer of that client width beside the game, frames level, both whole.
    const auto besideTheGame = [&](int width) {
      return look() && trainerClient.width == width && trainerFrame.top == gameFrame.top &&
             gameFrame.Intersect(trainerFrame).Empty() && gameFrame.Intersect(screen) == gameFrame &&
             trainerFrame.Intersect(screen) == trainerFrame;
    };

    game.PressKey("F2");
    ASSERT_TRUE(WaitFor([&] { return besideTheGame(trainerWidth) && gameFrame != before; }, GameOnScreen::kPatience))
        << "the game was not moved, or the trainer does not stand beside it in the layout that fits";
    EXPECT_EQ(trainerFrame.left, gameFrame.Right()) << "the trainer does not stand just right of the game";
    EXPECT_EQ(trainerFrame.Right(), screen.Right());
    const Rect gameOpened = gameFrame;

    // The trainer has the focus; the zoom keys work in either window.
    display.PressChord({"Control_L", "equal"});
    EXPECT_TRUE(WaitFor([&] { return look() && trainerClient.width == 2 * kNarrowClientSize.width; },
                        GameOnScreen::kPatience))
        << "zoomed in, the trainer did not turn narrow";
    display.PressChord({"Control_L", "minus"});
    EXPECT_TRUE(
        WaitFor([&] { return besideTheGame(trainerWidth) && gameFrame == gameOpened; }, GameOnScreen::kPatience))
        << "zoomed out, the two do not stand where they stood, the trainer in the layout that fits";

    display.PressKey("F2");
    EXPECT_TRUE(WaitFor([&] {
      return display.WindowsOfProcess(game.Process().Pid()).size() == 1 &&
             display.ClientArea(display.FrameOf(game.Window())) == before;
    }, GameOnScreen::kPatience)) << "closed, the trainer did not put the game back where it stood";
  }
}

}  // namespace
