// The real program under Xvfb, measured from outside as a player's desktop sees it: start-up
// to the first frame on the screen, memory, CPU while it waits to deal, and the time from a
// click on Deal to the first new card on the screen. Prints figures; no audio device.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Figures.h"
#include "GameOnScreen.h"
#include "support/Polling.h"
#include "support/XvfbServer.h"

namespace {

constexpr int kStartRuns = 20;
constexpr int kDeals = 20;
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
  return std::ranges::any_of(probe.pixels, [](TColor pixel) { return pixel != clBlack; });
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
  return 0;
}
