// The real program on a private X server: what a player sees after each thing a player does.
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ClickToFocusDesktop.h"
#include "GameOnScreen.h"
#include "app/Form1Layout.h"
#include "support/Polling.h"
#include "support/ScopedEnvironment.h"
#include "support/TemporaryFolder.h"
#include "support/X11Window.h"
#include "support/XvfbServer.h"

namespace fs = std::filesystem;

namespace {

constexpr Size kScreen{1024, 768};
const TFont kCreditsFont{"Arial", 21, true, clWhite};
const TFont kPotFont{"Arial", 32, true, clWhite};
const TFont kPromptFont{"MS Sans Serif", 32, true, clRed};
const TFont kHoldFont{"Arial", 16, true, clWhite};
constexpr Point kPrompt{305, 424};
constexpr int kPotRight = 649;
constexpr int kPotTop = 133;

bool ShowsCredits(const Surface& screen, std::string_view credits) {
  return ShowsTextRightAligned(screen, kPotRight, kPotTop, kPotFont, credits);
}
bool ShowsPrompt(const Surface& screen, std::string_view prompt) {
  return ShowsText(screen, kPrompt, kPromptFont, prompt);
}
bool ShowsHold(const Surface& screen, int position) {
  const Rect label = LayoutBounds("Hold" + std::to_string(position));
  return ShowsText(screen, {label.left, label.top}, kHoldFont, "Hold");
}

// Runs the program in `environment` and expects it to end at once with exit code 1 and one
// line on stderr.
void ExpectOneLineAndExitCodeOne(const std::map<std::string, std::optional<std::string>>& environment) {
  TemporaryFolder folder;
  const fs::path errors = folder.Path() / "stderr.txt";
  ChildProcess program({.program = DRAWPOKER_PROGRAM, .environment = environment, .errorFile = errors});
  EXPECT_EQ(program.WaitForExit(GameOnScreen::kPatience), 1);
  const std::string text = ReadWholeFile(errors);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
  EXPECT_TRUE(text.ends_with('\n')) << text;
}

TEST(GameProgramWithoutDisplay, SaysWhyInOneShortPrintableLineAndExitsWithOne) {
  struct Case {
    const char* what;
    std::optional<std::string> display;
    std::optional<std::string> waylandDisplay;
  };
  const Case cases[] = {
      {"no display named", std::nullopt, std::nullopt},
      {"a huge DISPLAY with terminal escapes", "\x1b]0;owned\x07\x1b[2J:" + std::string(100000, '9'), std::nullopt},
      // libwayland would print a line of its own about the missing XDG_RUNTIME_DIR.
      {"WAYLAND_DISPLAY without XDG_RUNTIME_DIR", std::nullopt, "wayland-0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TemporaryFolder folder;
    const fs::path errors = folder.Path() / "stderr.txt";
    ChildProcess program({.program = DRAWPOKER_PROGRAM,
                          .environment = {{"DISPLAY", c.display},
                                          {"WAYLAND_DISPLAY", c.waylandDisplay},
                                          {"XDG_RUNTIME_DIR", std::nullopt}},
                          .errorFile = errors});
    EXPECT_EQ(program.WaitForExit(GameOnScreen::kPatience), 1);
    const std::string text = ReadWholeFile(errors);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text.substr(0, 500);
    EXPECT_TRUE(text.ends_with('\n'));
    EXPECT_LT(text.size(), 300U);
    EXPECT_TRUE(std::ranges::all_of(text.substr(0, text.size() - 1), [](char ch) { return ch >= ' ' && ch <= '~'; }))
        << "not printable: " << text.substr(0, 500);
  }
}

// A command line the game cannot follow ends it before it looks for a display: exit code 2
// and one line, where a window it tried to open would have ended it with 1.
TEST(GameProgramCommandLine, RefusesAnUnknownOptionWithoutOpeningAWindow) {
  TemporaryFolder folder;
  const fs::path errors = folder.Path() / "stderr.txt";
  ChildProcess program({.program = DRAWPOKER_PROGRAM,
                        .arguments = {"--no-such-option"},
                        .environment = {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}},
                        .errorFile = errors});
  EXPECT_EQ(program.WaitForExit(GameOnScreen::kPatience), 2);
  EXPECT_EQ(ReadWholeFile(errors), "drawpoker: unknown option '--no-such-option'; see --help\n");
}

// One private X server for the suite; each test starts the program afresh on it.
class GameProgramTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { server_ = std::make_unique<XvfbServer>(kScreen.width, kScreen.height); }
  static void TearDownTestSuite() { server_.reset(); }

  void SetUp() override { ASSERT_FALSE(server_->Display().empty()) << "Xvfb did not start"; }

  // Starts the game; no audio device unless the options name a driver. Without its window
  // the test ends at once: every later step would act on nothing.
  GameOnScreen& Start(ChildProcess::Options options = {}) {
    if (options.program.empty()) options.program = DRAWPOKER_PROGRAM;
    options.environment.try_emplace("SDL_AUDIODRIVER", "no-such-driver");
    game_ = std::make_unique<GameOnScreen>(server_->Display(), std::move(options));
    if (!game_->WaitForWindow()) throw std::runtime_error("the window did not appear");
    return *game_;
  }

  // Polls the screen until `condition` holds for a shot of it; the last shot is kept.
  template <class Condition>
  bool ScreenShows(Condition condition) {
    return WaitFor([&] { return condition(shot_ = game_->Shot()); }, GameOnScreen::kPatience);
  }

  static std::unique_ptr<XvfbServer> server_;
  std::unique_ptr<GameOnScreen> game_;
  Surface shot_;
};

std::unique_ptr<XvfbServer> GameProgramTest::server_;

TEST_F(GameProgramTest, StartsCentredNamedShowingTheLayout) {
  GameOnScreen& game = Start();
  const Rect client = game.ClientArea();
  EXPECT_EQ(client, (Rect{(kScreen.width - 813) / 2, (kScreen.height - 607) / 2, 813, 607}));
  EXPECT_EQ(game.WindowProperty("_NET_WM_NAME"), layout::kCaption);
  EXPECT_EQ(game.WindowProperty("_NET_WM_ICON_NAME"), layout::kApplicationTitle) << "the name while iconified";

  const Surface screen = game.Shot();
  for (int position = 1; position <= 5; ++position)
    EXPECT_GT(ShareOf(screen, CardArea(position), clWhite), 0.5) << "card " << position;
  EXPECT_GT(ShareOf(screen, {78, 120, 499, 73}, clRed), 0.6) << "the pay table";
  EXPECT_TRUE(ShowsText(screen, {606, 106}, kCreditsFont, "Credits"));
  EXPECT_TRUE(ShowsCredits(screen, "100"));
  EXPECT_TRUE(ShowsPrompt(screen, "Deal Cards -->"));
  for (int position = 1; position <= 5; ++position) EXPECT_FALSE(ShowsHold(screen, position));
}

// SDL fails to create a window on a visual the server does not have; nothing could ever close
// a window that was never made, so waiting for one would hang.
TEST_F(GameProgramTest, WhenItsWindowCannotBeMadeItSaysSoInOneLineAndExitsWithOne) {
  ExpectOneLineAndExitCodeOne({{"DISPLAY", server_->Display()},
                               {"SDL_VIDEO_X11_WINDOW_VISUALID", "0x7fffffff"},
                               {"SDL_AUDIODRIVER", "no-such-driver"}});
}

// The pixels of a bottom-up BMP of 32 bits a pixel, as 0xAARRGGBB from the top row down.
std::vector<unsigned long> ArgbRows(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  const std::vector<unsigned char> bytes(std::istreambuf_iterator<char>(stream), {});
  const auto at = [&bytes](std::size_t offset) {
    unsigned long value = 0;
    for (std::size_t byte = 4; byte-- > 0;) value = value << 8 | bytes.at(offset + byte);
    return value;
  };
  const std::size_t pixels = at(10);
  const std::size_t width = at(18);
  const std::size_t height = at(22);
  std::vector<unsigned long> argb{width, height};
  for (std::size_t row = height; row-- > 0;)
    for (std::size_t x = 0; x < width; ++x) argb.push_back(at(pixels + 4 * (row * width + x)));
  return argb;
}

// The desktop shows the game's own icon for its window: the committed picture, alpha and all.
TEST_F(GameProgramTest, TheWindowCarriesTheGamesIcon) {
  GameOnScreen& game = Start();
  const std::vector<unsigned long> expected = ArgbRows(DRAWPOKER_ICON);
  ASSERT_EQ(expected.size(), 2u + 64 * 64);
  std::vector<unsigned long> icon;
  EXPECT_TRUE(WaitFor([&] { return !(icon = game.Screen().CardinalProperty(game.Window(), "_NET_WM_ICON")).empty(); },
                      GameOnScreen::kPatience)) << "no _NET_WM_ICON";
  EXPECT_TRUE(icon == expected);
}

TEST_F(GameProgramTest, KeysAndTheButtonDealAndDraw) {
  GameOnScreen& game = Start();
  const Surface jokers = game.Shot();

  game.PressKey("Return");
  ASSERT_TRUE(ScreenShows([&](const Surface& s) {
    return ShowsCredits(s, "95") && ShowsPrompt(s, "Hold or Draw") &&
           Differ(s, jokers, CardArea(1)) && Differ(s, jokers, CardArea(5));
  })) << "Enter did not deal";
  for (int position = 1; position <= 5; ++position) EXPECT_TRUE(Differ(shot_, jokers, CardArea(position)));
  EXPECT_FALSE(ShowsCredits(shot_, "100"));

  game.Click("CardDeck3");
  ASSERT_TRUE(ScreenShows([](const Surface& s) { return ShowsHold(s, 3); })) << "no Hold label on card 3";
  const Surface dealt = shot_;
  EXPECT_FALSE(ShowsHold(dealt, 2));

  // A winning hand blinks, so the held card is compared on a shot that shows its face.
  game.PressKey("d");
  EXPECT_TRUE(ScreenShows([&](const Surface& s) {
    return !ShowsPrompt(s, "Hold or Draw") && !Differ(s, dealt, CardArea(3)) && Differ(s, dealt, CardArea(1)) &&
           Differ(s, dealt, CardArea(2)) && Differ(s, dealt, CardArea(4)) && Differ(s, dealt, CardArea(5));
  })) << "D did not draw the four cards that were not held";

  game.PressKey("d", true);
  EXPECT_TRUE(ScreenShows([](const Surface& s) {
    // The next bet is taken after any win of the last hand has been paid in full.
    const bool paid = std::ranges::any_of(std::vector<int>{0, 5, 10, 15, 20, 25, 40, 125, 250, 3000},
                                          [&](int win) { return ShowsCredits(s, std::to_string(90 + win)); });
    return paid && ShowsPrompt(s, "Hold or Draw") && !ShowsHold(s, 3);
  })) << "Alt+D did not deal";

  game.Click("DealOrDraw");
  EXPECT_TRUE(ScreenShows([](const Surface& s) { return !ShowsPrompt(s, "Hold or Draw"); }))
      << "the Draw button did not draw";
}

TEST_F(GameProgramTest, CashOutAndTheWindowManagersCloseEndTheProgram) {
  struct Case {
    const char* how;
    void (*close)(GameOnScreen&);
  };
  const Case cases[] = {
      {"CashOut", [](GameOnScreen& game) { game.Click("Button1"); }},
      {"WM_DELETE_WINDOW", [](GameOnScreen& game) {
         ScopedEnvironment display("DISPLAY", server_->Display());
         ASSERT_TRUE(SendDeleteWindow(game.Window()));
       }},
  };
  for (const Case& c : cases) {
    GameOnScreen& game = Start();
    c.close(game);
    EXPECT_EQ(game.Process().WaitForExit(GameOnScreen::kPatience), 0) << c.how;
  }
}

// A window made far larger than the screen costs no more than the screen: its size is brought
// back to the screen's, which bounds the frame and SDL's surface (1.5 GB at 16000 x 12000).
TEST_F(GameProgramTest, AWindowMadeLargerThanTheScreenIsBroughtBackToIt) {
  GameOnScreen& game = Start();
  ScopedEnvironment display("DISPLAY", server_->Display());
  ASSERT_TRUE(ResizeWindow(game.Window(), {16000, 12000}));
  EXPECT_TRUE(WaitFor([&] {
    const Rect client = game.ClientArea();
    return client.width == kScreen.width && client.height == kScreen.height;
  }, GameOnScreen::kPatience)) << game.ClientArea().width << " x " << game.ClientArea().height;
  std::ifstream status("/proc/" + std::to_string(game.Process().Pid()) + "/status");
  long residentKilobytes = -1;
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmRSS:")) residentKilobytes = std::stol(line.substr(6));
  EXPECT_GT(residentKilobytes, 0);
  EXPECT_LT(residentKilobytes, 200 * 1024) << "kB resident";
  game.Click("DealOrDraw");
  EXPECT_TRUE(ScreenShows([](const Surface& s) { return ShowsCredits(s, "95"); })) << "the game no longer reacts";
}

TEST_F(GameProgramTest, EmailOpensTheMailAddressAndTheGameGoesOn) {
  TemporaryFolder folder;
  const fs::path recorded = folder.Path() / "opened.txt";
  const fs::path opener = folder.Path() / "xdg-open";
  std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" << recorded.string() << "'\n";
  fs::permissions(opener, fs::perms::owner_all);
  GameOnScreen& game = Start({.environment = {{"PATH", folder.Path().string() + ":" + std::getenv("PATH")}}});

  game.Click("Mail");
  EXPECT_TRUE(WaitFor([&] { return ReadWholeFile(recorded) == "mailto:orvesk@brenvale.example\n"; },
                      GameOnScreen::kPatience))
      << ReadWholeFile(recorded);
  game.Click("DealOrDraw");
  EXPECT_TRUE(ScreenShows([](const Surface& s) { return ShowsPrompt(s, "Hold or Draw"); }))
      << "the game no longer reacts";
  EXPECT_FALSE(game.Process().WaitForExit(std::chrono::milliseconds(0)));
}

TEST_F(GameProgramTest, DealPlaysItsSoundsOnTheAudioDevice) {
  TemporaryFolder folder;
  const fs::path played = folder.Path() / "audio.raw";
  GameOnScreen& game =
      Start({.environment = {{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", played.string()}}});
  game.Click("DealOrDraw");
  // The disk driver writes silence while the device is idle; a cue's samples are not zero.
  EXPECT_TRUE(WaitFor([&] { return HoldsSound(played); }, GameOnScreen::kPatience)) << "nothing was played";
  EXPECT_TRUE(ScreenShows([](const Surface& s) { return ShowsCredits(s, "95"); }));
}

TEST_F(GameProgramTest, WithoutItsSoundFilesTheGameDealsSilently) {
  ASSERT_FALSE(fs::exists(DRAWPOKER_INSTALLED_SOUNDS)) << "an installed copy of the sounds would be found";
  TemporaryFolder folder;
  fs::create_directories(folder.Path() / "bin");
  fs::create_directories(folder.Path() / "work");
  const fs::path program = folder.Path() / "bin" / "drawpoker";
  fs::copy_file(DRAWPOKER_PROGRAM, program);
  const fs::path played = folder.Path() / "audio.raw";
  GameOnScreen& game = Start({.program = program,
                              .environment = {{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", played.string()}},
                              .directory = folder.Path() / "work"});
  const Surface jokers = game.Shot();
  game.Click("DealOrDraw");
  EXPECT_TRUE(ScreenShows([&](const Surface& s) {
    return ShowsCredits(s, "95") && ShowsPrompt(s, "Hold or Draw") && Differ(s, jokers, CardArea(5));
  }));
  EXPECT_FALSE(HoldsSound(played)) << "something was played";
}

TEST_F(GameProgramTest, AnEndAskedForDuringALongCardSoundEndsTheProgramAtOnce) {
  struct Case {
    const char* how;
    std::function<void(GameOnScreen&)> ask;
  };
  const Case cases[] = {
      {"WM_DELETE_WINDOW", [](GameOnScreen& game) {
         ScopedEnvironment display("DISPLAY", server_->Display());
         ASSERT_TRUE(SendDeleteWindow(game.Window()));
       }},
      {"SIGTERM", [](GameOnScreen& game) { kill(game.Process().Pid(), SIGTERM); }},
      {"SIGINT", [](GameOnScreen& game) { kill(game.Process().Pid(), SIGINT); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    TemporaryFolder folder;
    const fs::path played = folder.Path() / "audio.raw";
    GameOnScreen& game = Start(WithLongCardSound(folder.Path(), played));
    const Surface jokers = game.Shot();
    game.Click("DealOrDraw");
    ASSERT_TRUE(WaitFor([&] { return PlaysTheLongCardSound(played); }, GameOnScreen::kPatience));
    c.ask(game);
    EXPECT_EQ(game.Process().WaitForExit(GameOnScreen::kPatience), 0) << "the deal's sounds were waited for";
  }
}

TEST(GameProgramLosingItsDisplay, EndsDuringALongCardSound) {
  auto server = std::make_unique<XvfbServer>(kScreen.width, kScreen.height);
  ASSERT_FALSE(server->Display().empty()) << "Xvfb did not start";
  TemporaryFolder folder;
  const fs::path played = folder.Path() / "audio.raw";
  ChildProcess::Options options = WithLongCardSound(folder.Path(), played);
  options.program = DRAWPOKER_PROGRAM;
  options.environment["DISPLAY"] = server->Display();
  options.errorFile = folder.Path() / "stderr.txt";
  ChildProcess program(options);
  {
    // The test's own connection goes before the server does: Xlib would end this process too.
    XDisplay display(server->Display());
    XDisplay::WindowId window = 0;
    ASSERT_TRUE(WaitFor([&] { return (window = display.WindowOfProcess(program.Pid())) != 0; },
                        GameOnScreen::kPatience));
    const Rect client = display.ClientArea(window);
    const Rect picture = LayoutBounds("Image2");
    ASSERT_TRUE(WaitFor([&] {  // the first frame: the window is black until it is presented
      return ShareOf(display.Grab({client.left, client.top, picture.width, picture.height}), picture, clBlack) < 0.5;
    }, GameOnScreen::kPatience));
    const Rect deal = LayoutBounds("DealOrDraw");
    display.Click({client.left + deal.left + deal.width / 2, client.top + deal.top + deal.height / 2});
    ASSERT_TRUE(WaitFor([&] { return PlaysTheLongCardSound(played); }, GameOnScreen::kPatience));
  }
  server.reset();
  EXPECT_TRUE(program.WaitForExit(GameOnScreen::kPatience)) << "the deal's sounds were waited for";
}

// The same program on a desktop with a click-to-focus window manager, as a player's is.
class GameOnDesktopTest : public GameProgramTest {
 protected:
  static void SetUpTestSuite() {
    GameProgramTest::SetUpTestSuite();
    desktop_ = std::make_unique<ClickToFocusDesktop>(server_->Display());
  }
  static void TearDownTestSuite() {
    desktop_.reset();
    GameProgramTest::TearDownTestSuite();
  }

  void SetUp() override {
    GameProgramTest::SetUp();
    ASSERT_TRUE(desktop_->WaitUntilRunning()) << "the window manager did not start";
  }

  // Waits until `window` has the keyboard focus.
  static bool Focused(const XDisplay& screen, XDisplay::WindowId window) {
    return WaitFor([&] { return screen.FocusedWindow() == window; }, GameOnScreen::kPatience);
  }

  // Waits for a window of the program besides its main one.
  XDisplay::WindowId SecondWindow() {
    XDisplay::WindowId second = 0;
    WaitFor(
        [&] {
          for (const XDisplay::WindowId window : game_->Screen().WindowsOfProcess(game_->Process().Pid()))
            if (window != game_->Window()) second = window;
          return second != 0;
        },
        GameOnScreen::kPatience);
    return second;
  }

  static std::unique_ptr<ClickToFocusDesktop> desktop_;
};

std::unique_ptr<ClickToFocusDesktop> GameOnDesktopTest::desktop_;

Point Centre(const Rect& area) { return {area.left + area.width / 2, area.top + area.height / 2}; }

// The click that moves the focus from another window to the game's is the player's first
// move: it must act as well as focus.
TEST_F(GameOnDesktopTest, TheClickThatFocusesTheWindowCounts) {
  GameOnScreen& game = Start();
  XDisplay& screen = game.Screen();
  // Beside the game's frame, which starts 105 pixels from the left.
  const XDisplay::WindowId other = screen.OpenWindow({10, 30, 60, 40});
  ASSERT_TRUE(Focused(screen, other)) << "the other window did not take the focus";

  game.Click("DealOrDraw");
  ASSERT_TRUE(ScreenShows([](const Surface& s) { return ShowsCredits(s, "95") && ShowsPrompt(s, "Hold or Draw"); }))
      << "the click that focused the window did not deal";
  EXPECT_EQ(screen.FocusedWindow(), game.Window());

  screen.Click(Centre(screen.ClientArea(other)));
  ASSERT_TRUE(Focused(screen, other)) << "a click on the other window did not focus it";
  game.Click("CardDeck3");
  EXPECT_TRUE(ScreenShows([](const Surface& s) { return ShowsHold(s, 3); }))
      << "the click that focused the window did not hold the card";
}

TEST_F(GameOnDesktopTest, TheClientAreaKeepsItsSizeInsideTheFrame) {
  GameOnScreen& game = Start();
  XDisplay& screen = game.Screen();
  const Rect frame = screen.ClientArea(screen.FrameOf(game.Window()));
  const Rect client = game.ClientArea();
  EXPECT_EQ((Size{client.width, client.height}), (Size{813, 607}));
  EXPECT_EQ(frame.Intersect(client), client) << "the client area reaches out of the frame";
  EXPECT_GT(frame.height, client.height) << "no title bar";

  game.Click("DealOrDraw");
  ASSERT_TRUE(ScreenShows([](const Surface& s) { return ShowsPrompt(s, "Hold or Draw"); }));
  EXPECT_EQ(game.ClientArea(), client);
}

// The frame's close button is the only square window in it: the desktop's title bar has the
// title and that button.
TEST_F(GameOnDesktopTest, TheFramesCloseButtonEndsTheProgram) {
  GameOnScreen& game = Start();
  XDisplay& screen = game.Screen();
  std::vector<Rect> buttons;
  for (const XDisplay::WindowId part : screen.Descendants(screen.FrameOf(game.Window()))) {
    const Rect area = screen.ClientArea(part);
    if (area.width == area.height && area.width >= 8) buttons.push_back(area);
  }
  ASSERT_EQ(buttons.size(), 1u) << "no single close button in the frame";
  screen.Click(Centre(buttons.front()));
  EXPECT_EQ(game.Process().WaitForExit(GameOnScreen::kPatience), 0);
}

// The warning box is modal: it takes the keyboard while it shows, and the game has it back
// once it closes, so that Enter deals again (and, without credits, warns again).
TEST_F(GameOnDesktopTest, TheWarningBoxShowsCentredOverTheGameAndGivesTheKeyboardBack) {
  GameOnScreen& game = Start({.program = DRAWPOKER_WITHOUT_CREDITS});
  XDisplay& screen = game.Screen();
  game.Click("DealOrDraw");
  const XDisplay::WindowId box = SecondWindow();
  ASSERT_NE(box, 0u) << "no warning box";
  // The window manager places the box after it first appears: wait for it to settle.
  Point boxCentre;
  Point gameCentre;
  const bool centred = WaitFor(
      [&] {
        boxCentre = Centre(screen.ClientArea(box));
        gameCentre = Centre(game.ClientArea());
        return std::abs(boxCentre.x - gameCentre.x) <= 1 && std::abs(boxCentre.y - gameCentre.y) <= 1;
      },
      GameOnScreen::kPatience);
  EXPECT_TRUE(centred) << "box centre " << boxCentre.x << "," << boxCentre.y << ", game centre " << gameCentre.x
                       << "," << gameCentre.y;
  ASSERT_TRUE(Focused(screen, box)) << "the box does not have the keyboard";

  // Keys go to the focused window only: the pointer rests outside both.
  screen.MovePointer({2, 2});
  screen.PressKey("Return");
  ASSERT_TRUE(WaitFor([&] { return screen.WindowsOfProcess(game.Process().Pid()).size() == 1; },
                      GameOnScreen::kPatience))
      << "Enter did not close the box";
  ASSERT_TRUE(Focused(screen, game.Window())) << "the game did not get the keyboard back";
  screen.PressKey("Return");
  EXPECT_NE(SecondWindow(), 0u) << "Enter did not reach the game";
}

}  // namespace
