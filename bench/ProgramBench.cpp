// The real program under Xvfb, measured from outside as a player's desktop sees it: start-up
// to the first frame on the screen, memory, CPU while it waits to deal, and the time from a
// click on Deal to the first new card on the screen, and from a request to end the program to
// its exit while a long card sound is waited for. Prints figures; no audio device but there.
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Figures.h"
#include "GameOnScreen.h"
#include "support/Polling.h"
#include "support/ScopedEnvironment.h"
#include "support/TemporaryFolder.h"
#include "support/X11Window.h"
#include "support/XvfbServer.h"

namespace {

constexpr int kStartRuns = 20;
constexpr int kDeals = 20;
constexpr int kEndRuns = 10;
constexpr auto kIdle = std::chrono::seconds(10);
const ChildProcess::Options kProgram{.program = DRAWPOKER_PROGRAM,
                                     .environment = {{"SDL_AUDIODRIVER", "no-such-driver"}}};

// A spot of the background picture that is not black once the first frame is presented.
const Rect kProbe{700, 300, 16, 16};

bool FirstFrameShown(const XDisplay& display, pid_t pid) {
  const XDisplay::WindowId window = display.WindowOfProcess(pid);
  if (window == 0) return false;
  const Rect client = display.ClientArea(window);
  const Surface probe = display.Grab({client.left + kProbe.left, client.top + kProbe.top, kProbe.width, kProbe.height});
  return std::ranges::any_of(probe.Pixels(), [](TColor pixel) { return pixel != clBlack; });
}

std::vector<double> StartUpTimes(const std::string& display) {
  XDisplay screen(display);
  std::vector<double> times;
  for (int run = 0; run < kStartRuns; ++run) {
    ChildProcess::Options options = kProgram;
    options.environment["DISPLAY"] = display;
    const Clock::time_point start = Clock::now();
    ChildProcess program(options);
    if (WaitFor([&] { return FirstFrameShown(screen, program.Pid()); }, std::chrono::seconds(10)))
      times.push_back(MillisecondsBetween(start, Clock::now()));
  }
  return times;
}

// User plus system CPU time of a process so far, in milliseconds.
double CpuMilliseconds(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text;
  std::getline(stat, text);
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string skip;
  for (int field = 3; field < 14; ++field) fields >> skip;
  long user = 0;
  long system = 0;
  fields >> user >> system;
  return 1000.0 * static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Deal and draw alternately; each click replaces card 1, whose change is timed.
std::vector<double> DealLatencies(GameOnScreen& game) {
  std::vector<double> times;
  const Rect card = CardArea(1);
  for (int click = 0; click < 2 * kDeals; ++click) {
    const Surface before = game.Shot(card);
    const Clock::time_point start = Clock::now();
    game.Click("DealOrDraw");
    const bool changed = WaitFor([&] { return Differ(game.Shot(card), before, before.Bounds()); },
                                 std::chrono::seconds(2));
    if (changed && click % 2 == 0) times.push_back(MillisecondsBetween(start, Clock::now()));
  }
  return times;
}

// From a request to end the program to its exit, while the first card's minute-long sound is
// waited for.
std::vector<double> EndTimes(const std::string& display, void (*ask)(GameOnScreen&)) {
  std::vector<double> times;
  for (int run = 0; run < kEndRuns; ++run) {
    TemporaryFolder folder;
    const std::filesystem::path played = folder.Path() / "audio.raw";
    ChildProcess::Options options = WithLongCardSound(folder.Path(), played);
    options.program = DRAWPOKER_PROGRAM;
    GameOnScreen game(display, options);
    if (!game.WaitForWindow()) continue;
    game.Shot();  // a round trip first, as the tests do: the click then reaches the window
    game.Click("DealOrDraw");
    if (!WaitFor([&] { return PlaysTheLongCardSound(played); }, std::chrono::seconds(10))) continue;
    const Clock::time_point start = Clock::now();
    ask(game);
    if (game.Process().WaitForExit(std::chrono::seconds(10))) times.push_back(MillisecondsBetween(start, Clock::now()));
  }
  return times;
}

}  // namespace

int main() {
  const XvfbServer server(1024, 768);
  if (server.Display().empty()) {
    std::fprintf(stderr, "Xvfb did not start\n");
    return 1;
  }
  PrintSpread("start-up, exec to first frame on the screen", StartUpTimes(server.Display()));

  GameOnScreen game(server.Display(), kProgram);
  if (!game.WaitForWindow()) return 1;
  const pid_t pid = game.Process().Pid();
  std::printf("resident set after start: %ld kB\n", ResidentKilobytes(std::to_string(pid)));
  const double before = CpuMilliseconds(pid);
  std::this_thread::sleep_for(kIdle);
  std::printf("CPU time in 10 s of waiting to deal: %.0f ms\n", CpuMilliseconds(pid) - before);

  PrintSpread("Deal click to the first card on the screen (Xvfb, no sound)", DealLatencies(game));
  std::printf("resident set after %d hands: %ld kB\n", kDeals, ResidentKilobytes(std::to_string(pid)));

  const ScopedEnvironment onServer("DISPLAY", server.Display());
  PrintSpread("window close to exit during a 60 s card sound",
              EndTimes(server.Display(), [](GameOnScreen& g) { SendDeleteWindow(g.Window()); }));
  PrintSpread("SIGTERM to exit during a 60 s card sound",
              EndTimes(server.Display(), [](GameOnScreen& g) { kill(g.Process().Pid(), SIGTERM); }));
  return 0;
}
