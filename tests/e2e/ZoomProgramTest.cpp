// The real program zoomed, on a private X server: twice the size on the screen, every pixel a
// square of four, and a click lands on the control that shows under the pointer.
#include <gtest/gtest.h>

#include <string>

#include "GameOnScreen.h"
#include "app/Form1Layout.h"
#include "support/Polling.h"
#include "support/XvfbServer.h"

namespace {

constexpr int kZoom = 2;
const TFont kPotFont{"Arial", 32, true, clWhite};
const TFont kHoldFont{"Arial", 16, true, clWhite};
constexpr int kPotRight = 649;
constexpr int kPotTop = 133;

// The zoomed window as it would show unzoomed: the top-left pixel of every square.
Surface Unzoomed(const Surface& zoomed) {
  Surface shown(zoomed.width / kZoom, zoomed.height / kZoom);
  for (int y = 0; y < shown.height; ++y)
    for (int x = 0; x < shown.width; ++x) shown.At(x, y) = zoomed.At(x * kZoom, y * kZoom);
  return shown;
}

// Whether every pixel has the colour of its square's top-left pixel.
bool InSquares(const Surface& zoomed) {
  for (int y = 0; y < zoomed.height; ++y)
    for (int x = 0; x < zoomed.width; ++x)
      if (zoomed.At(x, y) != zoomed.At(x - x % kZoom, y - y % kZoom)) return false;
  return true;
}

TEST(ZoomProgramTest, ZoomTwoShowsTheGameTwiceAsLargeAndClicksLandOnTheControlShown) {
  const XvfbServer server(1920, 1300);
  ASSERT_FALSE(server.Display().empty()) << "Xvfb did not start";
  GameOnScreen game(server.Display(), {.program = DRAWPOKER_PROGRAM,
                                       .arguments = {"--zoom", std::to_string(kZoom)},
                                       .environment = {{"SDL_AUDIODRIVER", "none"}}});
  ASSERT_TRUE(game.WaitForWindow());
  const Rect client = game.ClientArea();
  ASSERT_EQ((Size{client.width, client.height}),
            (Size{kZoom * layout::kClientSize.width, kZoom * layout::kClientSize.height}));
  const auto shows = [&](auto seen) {
    return WaitFor([&] { return seen(Unzoomed(game.Screen().Grab(client))); }, GameOnScreen::kPatience);
  };
  ASSERT_TRUE(shows([](const Surface& s) { return ShowsTextRightAligned(s, kPotRight, kPotTop, kPotFont, "100"); }))
      << "the credits are not where the layout puts them, at twice its place";
  EXPECT_TRUE(InSquares(game.Screen().Grab(client)));

  const auto clickOn = [&](std::string_view component) {
    const Rect bounds = LayoutBounds(component);
    game.Screen().Click({client.left + kZoom * (bounds.left + bounds.width / 2),
                         client.top + kZoom * (bounds.top + bounds.height / 2)});
  };
  clickOn("DealOrDraw");
  ASSERT_TRUE(shows([](const Surface& s) { return ShowsTextRightAligned(s, kPotRight, kPotTop, kPotFont, "95"); }))
      << "the click on the Deal button did not deal";
  clickOn("CardDeck3");
  const Rect hold = LayoutBounds("Hold3");
  EXPECT_TRUE(shows([&](const Surface& s) { return ShowsText(s, {hold.left, hold.top}, kHoldFont, "Hold"); }))
      << "the click on the third card did not hold it";
}

}  // namespace
