#include "platform/sdl/SdlBackend.h"

#include <unistd.h>

#include <csignal>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "support/ScopedEnvironment.h"
#include "support/X11Window.h"
#include "support/XDisplay.h"
#include "support/XvfbServer.h"

namespace fs = std::filesystem;

namespace {

constexpr Size kScreen{1024, 768};
constexpr Size kClient{813, 607};
// Bounds the waits for events and sounds, so a lost one fails the test instead of hanging it.
constexpr Milliseconds kPatience{3000};

std::string Output(const std::string& command) {
  std::string text;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return text;
  char buffer[4096];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) text.append(buffer, n);
  return text;
}

void Xdotool(const std::string& arguments) {
  ASSERT_EQ(std::system(("xdotool " + arguments).c_str()), 0) << arguments;
}

// The screen as the X server holds it, read back through ImageMagick as binary PPM.
Surface GrabScreen() {
  std::istringstream ppm(Output("import -window root -depth 8 ppm:-"));
  std::string magic;
  int width = 0, height = 0, maximum = 0;
  ppm >> magic >> width >> height >> maximum;
  ppm.get();
  Surface screen(width, height);
  for (TColor& pixel : screen.Pixels()) {
    unsigned char rgb[3] = {};
    ppm.read(reinterpret_cast<char*>(rgb), 3);
    pixel = RGB(rgb[0], rgb[1], rgb[2]);
  }
  return screen;
}

// Where the X server has the window: its client area in root coordinates.
Rect ServerGeometry(X11WindowId window) {
  const std::string info = Output("xwininfo -id " + std::to_string(window));
  const auto field = [&info](const std::string& name) {
    const auto at = info.find(name);
    return at == std::string::npos ? -1 : std::stoi(info.substr(at + name.size()));
  };
  return {field("Absolute upper-left X:"), field("Absolute upper-left Y:"), field("Width:"),
          field("Height:")};
}

Surface Pattern(Size size) {
  Surface frame(size.width, size.height);
  for (int y = 0; y < size.height; ++y)
    for (int x = 0; x < size.width; ++x)
      frame.At(x, y) = RGB(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                           static_cast<std::uint8_t>(x * 3 + y));
  return frame;
}

// Counts the pixels of `expected` that differ from the screen at `origin`.
int Mismatches(const Surface& screen, Point origin, const Surface& expected) {
  int wrong = 0;
  for (int y = 0; y < expected.height; ++y)
    for (int x = 0; x < expected.width; ++x)
      wrong += screen.At(origin.x + x, origin.y + y) != expected.At(x, y);
  return wrong;
}

TEST(SdlBackendWithoutDisplay, CreateFailsWithOneClearLine) {
  ScopedEnvironment display("DISPLAY", std::nullopt);
  ScopedEnvironment wayland("WAYLAND_DISPLAY", std::nullopt);
  std::string error;
  testing::internal::CaptureStderr();
  EXPECT_EQ(SdlBackend::Create(error), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "the caller prints the one line";
  EXPECT_EQ(error, "cannot open the display: neither DISPLAY nor WAYLAND_DISPLAY is set");
}

// Each test gets a fresh back end on one private X server shared by the whole suite.
class SdlBackendTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { server_ = std::make_unique<XvfbServer>(kScreen.width, kScreen.height); }
  static void TearDownTestSuite() { server_.reset(); }

  void SetUp() override {
    ASSERT_FALSE(server_->Display().empty()) << "Xvfb did not start";
    display_.emplace("DISPLAY", server_->Display());
    std::string error;
    backend_ = SdlBackend::Create(error);
    ASSERT_NE(backend_, nullptr) << error;
  }
  void TearDown() override {
    backend_.reset();
    display_.reset();
  }

  WindowId Open(Size client, std::string title = "main") {
    return backend_->OpenWindow({std::move(title), client, true});
  }

  // The next event of `kind`, passing over others.
  std::optional<Event> Next(Event::Kind kind) {
    while (auto event = backend_->WaitEvent(kPatience))
      if (event->kind == kind) return event;
    return std::nullopt;
  }

  static std::unique_ptr<XvfbServer> server_;
  std::optional<ScopedEnvironment> display_;
  std::unique_ptr<SdlBackend> backend_;
};

std::unique_ptr<XvfbServer> SdlBackendTest::server_;

// The back end keeps Xlib from reading a Compose table while SDL starts; the programs the game
// starts later inherit the variable exactly as the player set it, or still unset.
TEST_F(SdlBackendTest, StartingLeavesTheComposeFileVariableAsItWas) {
  backend_.reset();
  const std::optional<std::string> values[] = {std::nullopt, "/home/player/.XCompose", ""};
  for (const auto& value : values) {
    ScopedEnvironment compose("XCOMPOSEFILE", value);
    std::string error;
    backend_ = SdlBackend::Create(error);
    ASSERT_NE(backend_, nullptr) << error;
    const char* now = std::getenv("XCOMPOSEFILE");
    EXPECT_EQ(now == nullptr ? std::nullopt : std::optional<std::string>(now), value);
    backend_.reset();
  }
}

TEST_F(SdlBackendTest, WindowHasTheClientSizeCentredAndClampedAtTheTopLeft) {
  struct Case {
    Size client;
    Point expected;
  };
  for (const Case& c : {Case{kClient, {105, 80}}, Case{{1200, 700}, {0, 34}}, Case{{300, 900}, {362, 0}}}) {
    const WindowId window = Open(c.client);
    ASSERT_NE(window, 0u);
    EXPECT_EQ(ServerGeometry(X11WindowOf(window)),
              (Rect{c.expected.x, c.expected.y, c.client.width, c.client.height}));
    backend_->CloseWindow(window);
  }
}

// Without a window manager a window has no frame: its client area stands where its frame was
// asked to, and the whole screen is the work area.
TEST_F(SdlBackendTest, WindowOpensAndMovesWhereItsFrameIsAskedToBe) {
  const WindowId window = backend_->OpenWindow({"main", kClient, true, Point{100, 50}});
  ASSERT_NE(window, 0u);
  EXPECT_EQ(ServerGeometry(X11WindowOf(window)), (Rect{100, 50, kClient.width, kClient.height}));
  EXPECT_EQ(backend_->WindowPlacement(window).Frame(), (Rect{100, 50, kClient.width, kClient.height}));
  EXPECT_EQ(backend_->WorkArea(window), (Rect{0, 0, kScreen.width, kScreen.height}));

  backend_->MoveWindow(window, {7, 9});
  EXPECT_EQ(ServerGeometry(X11WindowOf(window)), (Rect{7, 9, kClient.width, kClient.height}));
  EXPECT_EQ(backend_->WindowPlacement(window).client, (Rect{7, 9, kClient.width, kClient.height}));
}

// A window the user cannot resize takes the size the program gives it, at its scale, its
// corner staying, and hears of it as of any resize.
TEST_F(SdlBackendTest, ResizeWindowGivesAFixedWindowItsNewSizeAtItsScale) {
  const WindowId window = backend_->OpenWindow({"fixed", {100, 60}, false, Point{10, 20}, 2});
  backend_->ResizeWindow(window, {50, 80});
  EXPECT_EQ(ServerGeometry(X11WindowOf(window)), (Rect{10, 20, 100, 160}));
  auto resize = Next(Event::Kind::Resize);
  while (resize && resize->size != Size{50, 80}) resize = Next(Event::Kind::Resize);
  EXPECT_TRUE(resize) << "no resize to the new client size";
}

// Each client pixel as a square of `scale` pixels.
Surface Scaled(const Surface& frame, int scale) {
  Surface scaled(frame.width * scale, frame.height * scale);
  for (int y = 0; y < scaled.height; ++y)
    for (int x = 0; x < scaled.width; ++x) scaled.At(x, y) = frame.At(x / scale, y / scale);
  return scaled;
}

// A scaled window is larger on the screen, shows every pixel as a square, and reports the
// pointer and its size in client pixels.
TEST_F(SdlBackendTest, AScaledWindowShowsEachPixelAsASquareAndMapsThePointerBack) {
  constexpr Size kSmall{100, 60};
  const WindowId window = backend_->OpenWindow({"main", kSmall, true, Point{10, 20}, 2});
  EXPECT_EQ(ServerGeometry(X11WindowOf(window)), (Rect{10, 20, 200, 120}));
  EXPECT_FALSE(backend_->WindowPixels(window)) << "the layer paints at its own size";
  Surface frame = Pattern(kSmall);
  const Rect all = frame.Bounds();
  backend_->Present(window, frame, {&all, 1});
  const Rect part{30, 10, 7, 5};
  frame.Fill(part, clNavy);
  backend_->Present(window, frame, {&part, 1});
  EXPECT_EQ(Mismatches(GrabScreen(), {10, 20}, Scaled(frame, 2)), 0);

  Xdotool("mousemove 15 27");
  auto move = Next(Event::Kind::MouseMove);
  while (move && move->position != Point{2, 3}) move = Next(Event::Kind::MouseMove);
  EXPECT_TRUE(move) << "the pointer at window pixel 5,7 is client pixel 2,3";

  backend_->SetWindowScale(window, 3);
  EXPECT_EQ(ServerGeometry(X11WindowOf(window)), (Rect{10, 20, 300, 180}));
  auto resize = Next(Event::Kind::Resize);
  while (resize && resize->size != kSmall) resize = Next(Event::Kind::Resize);
  EXPECT_TRUE(resize) << "the client size stays";
  backend_->Present(window, frame, {&all, 1});
  EXPECT_EQ(Mismatches(GrabScreen(), {10, 20}, Scaled(frame, 3)), 0);
}

TEST_F(SdlBackendTest, PresentPutsExactlyThePresentedAreasOnTheScreen) {
  const WindowId window = Open(kClient);
  const Surface pattern = Pattern(kClient);
  const Rect all = pattern.Bounds();
  backend_->Present(window, pattern, {&all, 1});

  // Only the presented areas of a changed frame reach the screen.
  Surface changed(kClient.width, kClient.height, clNavy);
  const Rect areas[] = {{10, 20, 30, 40}, {700, 500, 200, 200}};
  backend_->Present(window, changed, areas);

  Surface expected = pattern;
  for (const Rect& area : areas) expected.Fill(area, clNavy);
  EXPECT_EQ(Mismatches(GrabScreen(), {105, 80}, expected), 0);
}

TEST_F(SdlBackendTest, ResizeIsReportedAndTheLargerFrameIsPresented) {
  const WindowId window = Open(kClient);
  Xdotool("windowsize " + std::to_string(X11WindowOf(window)) + " 900 680");
  const auto resize = Next(Event::Kind::Resize);
  ASSERT_TRUE(resize);
  EXPECT_EQ(resize->window, window);
  EXPECT_EQ(resize->size, (Size{900, 680}));

  const Surface pattern = Pattern({900, 680});
  const Rect all = pattern.Bounds();
  backend_->Present(window, pattern, {&all, 1});
  EXPECT_EQ(Mismatches(GrabScreen(), {105, 80}, pattern), 0);
}

TEST_F(SdlBackendTest, InjectedMouseInputArrivesInClientCoordinates) {
  const WindowId window = Open(kClient);
  Xdotool("mousemove 205 130");
  // The window may first report where the pointer was when it appeared.
  auto move = Next(Event::Kind::MouseMove);
  while (move && move->position != Point{100, 50}) move = Next(Event::Kind::MouseMove);
  ASSERT_TRUE(move);
  EXPECT_EQ(move->window, window);

  Xdotool("click 1 click 4");
  const auto down = Next(Event::Kind::MouseDown);
  const auto up = Next(Event::Kind::MouseUp);
  const auto wheel = Next(Event::Kind::MouseWheel);
  ASSERT_TRUE(down && up && wheel);
  EXPECT_EQ(down->button, MouseButton::Left);
  EXPECT_EQ(down->position, (Point{100, 50}));
  EXPECT_EQ(up->position, (Point{100, 50}));
  EXPECT_LE(down->time, up->time);
  EXPECT_LE(up->time, backend_->Now());
  EXPECT_EQ(wheel->wheel, 1);
  EXPECT_EQ(wheel->position, (Point{100, 50}));
}

TEST_F(SdlBackendTest, InjectedKeysArriveWithTheirModifiers) {
  const WindowId window = Open(kClient);
  Xdotool("mousemove 205 130");  // the keyboard follows the pointer when there is no window manager
  struct Case {
    const char* keys;
    Key key;
    char character;
    KeyModifiers modifiers;
  };
  const Case cases[] = {
      {"alt+d", Key::Character, 'd', {.alt = true}},
      {"shift+d", Key::Character, 'd', {.shift = true}},
      {"ctrl+7", Key::Character, '7', {.ctrl = true}},
      {"Return", Key::Return, 0, {}},
      {"KP_Enter", Key::Return, 0, {}},
      {"Escape", Key::Escape, 0, {}},
      {"Prior", Key::PageUp, 0, {}},
  };
  for (const Case& c : cases) {
    Xdotool(std::string("key ") + c.keys);
    const auto event = Next(Event::Kind::KeyDown);
    ASSERT_TRUE(event) << c.keys;
    EXPECT_EQ(event->window, window);
    EXPECT_EQ(event->key, c.key) << c.keys;
    EXPECT_EQ(event->character, c.character) << c.keys;
    EXPECT_EQ(event->modifiers, c.modifiers) << c.keys;
  }
}

TEST_F(SdlBackendTest, CloseButtonAsksToCloseThatWindowOnly) {
  const WindowId main = Open(kClient);
  const WindowId box = Open({300, 120}, "message");
  ASSERT_TRUE(SendDeleteWindow(X11WindowOf(box)));
  const auto close = Next(Event::Kind::CloseRequest);
  ASSERT_TRUE(close);
  EXPECT_EQ(close->window, box);

  backend_->CloseWindow(box);
  ASSERT_TRUE(SendDeleteWindow(X11WindowOf(main)));
  const auto closeMain = Next(Event::Kind::CloseRequest);
  ASSERT_TRUE(closeMain);
  EXPECT_EQ(closeMain->window, main);
  // Closing the last window must not be reported a second time as a quit.
  backend_->CloseWindow(main);
  EXPECT_FALSE(backend_->WaitEvent(Milliseconds(200)));
}

// A request to end the program is served before the input waiting ahead of it: a signal, or a
// close of the main window; the input still comes afterwards.
TEST_F(SdlBackendTest, AQuitOrACloseOfTheMainWindowComesBeforeTheInputWaitingAheadOfIt) {
  const WindowId main = Open(kClient);
  const auto queueKey = [main] {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.windowID = main;
    key.key.keysym.sym = SDLK_F2;
    key.key.timestamp = SDL_GetTicks();
    ASSERT_EQ(SDL_PushEvent(&key), 1);
  };
  queueKey();
  ASSERT_EQ(raise(SIGTERM), 0);  // SDL's handler queues a quit when it next reads its input
  const auto quit = backend_->WaitEvent(kPatience);
  ASSERT_TRUE(quit);
  EXPECT_EQ(quit->kind, Event::Kind::Quit);
  const auto key = backend_->WaitEvent(kPatience);
  ASSERT_TRUE(key);
  EXPECT_EQ(key->key, Key::F2);

  queueKey();
  ASSERT_TRUE(SendDeleteWindow(X11WindowOf(main)));
  WaitForServer(main);  // the close has reached the back end's connection
  const auto close = backend_->WaitEvent(kPatience);
  ASSERT_TRUE(close);
  EXPECT_EQ(close->kind, Event::Kind::CloseRequest);
  EXPECT_EQ(close->window, main);
  EXPECT_TRUE(Next(Event::Kind::KeyDown));
}

// Keys typed into a window just before the program closes it still come, addressed to it.
TEST_F(SdlBackendTest, KeysTypedIntoAWindowJustBeforeItClosesStillCome) {
  Open(kClient);
  const WindowId second = Open({300, 120}, "second");
  Xdotool("mousemove 512 384");  // over the second window, which the keyboard follows
  Xdotool("key d");
  backend_->CloseWindow(second);
  const auto key = Next(Event::Kind::KeyDown);
  ASSERT_TRUE(key);
  EXPECT_EQ(key->window, second);
  EXPECT_EQ(key->character, 'd');
}

// Another program may destroy one of our windows (xdotool windowclose): the X server's errors
// about it close that window, and nothing more; Xlib's own handler would end the program. The
// window may have been shown already, or be destroyed before SDL made anything to show it with.
TEST_F(SdlBackendTest, AWindowAnotherProgramDestroyedIsClosedAndTheOthersGoOn) {
  const WindowId main = Open(kClient);
  const Size small{300, 120};
  const Surface frame(small.width, small.height, clNavy);
  const Rect all = frame.Bounds();
  for (const bool shownBefore : {true, false}) {
    const WindowId second = Open(small, "second");
    if (shownBefore) backend_->Present(second, frame, {&all, 1});
    Xdotool("windowclose " + std::to_string(X11WindowOf(second)));
    backend_->Present(second, frame, {&all, 1});
    WaitForServer(main);
    const auto close = Next(Event::Kind::CloseRequest);
    ASSERT_TRUE(close) << shownBefore;
    EXPECT_EQ(close->window, second);
    backend_->CloseWindow(second);
    WaitForServer(main);
  }

  const Surface pattern = Pattern(kClient);
  const Rect whole = pattern.Bounds();
  backend_->Present(main, pattern, {&whole, 1});
  EXPECT_EQ(Mismatches(GrabScreen(), {105, 80}, pattern), 0);
  ASSERT_TRUE(SendDeleteWindow(X11WindowOf(main)));
  const auto closeMain = Next(Event::Kind::CloseRequest);
  ASSERT_TRUE(closeMain);
  EXPECT_EQ(closeMain->window, main);
}

TEST_F(SdlBackendTest, ApplicationTitleIsTheIconNameOfEveryWindowAndLeavesTheCaptions) {
  const XDisplay x(server_->Display());
  ASSERT_TRUE(x.Connected());
  const WindowId opened = Open(kClient, "caption");
  backend_->SetApplicationTitle("http://www.example.org/");
  const WindowId openedLater = Open({300, 120}, "message");
  backend_->SetWindowTitle(opened, "new caption");
  WaitForServer(opened);
  const struct {
    WindowId window;
    const char* caption;
  } cases[] = {{opened, "new caption"}, {openedLater, "message"}};
  for (const auto& c : cases) {
    const X11WindowId window = X11WindowOf(c.window);
    EXPECT_EQ(x.TextProperty(window, "WM_ICON_NAME"), "http://www.example.org/") << c.caption;
    EXPECT_EQ(x.TextProperty(window, "_NET_WM_ICON_NAME"), "http://www.example.org/") << c.caption;
    EXPECT_EQ(x.TextProperty(window, "WM_NAME"), c.caption);
    EXPECT_EQ(x.TextProperty(window, "_NET_WM_NAME"), c.caption);
  }
  backend_->SetApplicationTitle("Poker \u2660");
  WaitForServer(opened);
  EXPECT_EQ(x.TextProperty(X11WindowOf(opened), "_NET_WM_ICON_NAME"), "Poker \u2660");
}

TEST_F(SdlBackendTest, AudioOpensOnlyWithADriverAndWaitsUntilTheSoundWasPlayed) {
  {
    ScopedEnvironment driver("SDL_AUDIODRIVER", "no-such-driver");
    EXPECT_FALSE(backend_->OpenAudio());
  }
  // The disk driver writes what the device plays to a file, in real time.
  const fs::path played = fs::temp_directory_path() / ("sdl_backend_test_" + std::to_string(getpid()) + ".raw");
  ScopedEnvironment driver("SDL_AUDIODRIVER", "disk");
  ScopedEnvironment file("SDL_DISKAUDIOFILE", played.string());
  const auto format = backend_->OpenAudio();
  ASSERT_TRUE(format);
  EXPECT_TRUE(format->sampleRate == 44100 || format->sampleRate == 22050) << format->sampleRate;
  EXPECT_TRUE(format->channels == 1 || format->channels == 2) << format->channels;

  // A tenth of a second of a ramp that never repeats a 16-bit value or touches silence.
  std::vector<std::int16_t> sound(static_cast<std::size_t>(format->sampleRate * format->channels / 10));
  for (std::size_t i = 0; i < sound.size(); ++i) sound[i] = static_cast<std::int16_t>(1 + i);
  // A long sound that the ramp cuts off: were it still queued, the ramp would not be reached
  // before WaitForAudio gives up.
  const std::vector<std::int16_t> hum(static_cast<std::size_t>(format->sampleRate * format->channels), -5);
  backend_->PlayAudio("hum", hum);
  backend_->PlayAudio("ramp", sound);
  backend_->WaitForAudio();
  backend_.reset();  // closes the device at once: nothing more is played or written

  std::ostringstream written;
  written << std::ifstream(played, std::ios::binary).rdbuf();
  const std::string output = written.str();
  fs::remove(played);
  const std::string whole(reinterpret_cast<const char*>(sound.data()), sound.size() * sizeof(std::int16_t));
  EXPECT_NE(output.find(whole), std::string::npos) << "the sound was not played to its end";
}

}  // namespace
