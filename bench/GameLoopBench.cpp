// The main window in this process, driven through its handlers: CPU time of the event loop
// while the game waits to deal and while a win blinks (real SDL back end under Xvfb), memory
// over many hands, and the time from a Deal click to the first card presented on the headless
// back end. Sound is off. Prints figures.
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Figures.h"
#include "app/Form1.h"
#include "app/Form1Layout.h"
#include "platform/Application.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/SdlBackend.h"
#include "support/ScopedEnvironment.h"
#include "support/XvfbServer.h"

namespace {

constexpr Milliseconds kMeasured{10000};
constexpr int kHands = 1000;
constexpr int kLatencyDeals = 1000;

double ProcessCpuMilliseconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_usec) / 1000.0; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

double CpuOfLoop(TApplication& application, Milliseconds duration) {
  const double before = ProcessCpuMilliseconds();
  application.ProcessFor(duration);
  return ProcessCpuMilliseconds() - before;
}

// One hand: deal, then draw with nothing held; a win's count-up is paid by the next deal.
void PlayHand(TApplication& application, TForm1& form) {
  form.DealOrDrawClick(form);
  form.DealOrDrawClick(form);
  application.ProcessFor(Milliseconds{0});
}

// Plays until a draw pays, then lets the count-up finish: the cards blink every 800 ms.
void ReachBlinking(TApplication& application, TForm1& form) {
  do PlayHand(application, form);
  while (form.Game().State().pendingWin == 0);
  while (form.Game().State().winInProgress) application.ProcessFor(Milliseconds{100});
}

void MeasureOnScreen() {
  const XvfbServer server(1024, 768);
  const ScopedEnvironment display("DISPLAY", server.Display());
  std::string error;
  const auto backend = SdlBackend::Create(error);
  if (!backend) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return;
  }
  TApplication application(*backend);
  TForm1& form = application.CreateForm<TForm1>();
  form.Game().Seed(1);
  form.Game().ToggleSound();
  form.Show();
  application.ProcessFor(Milliseconds{500});
  std::printf("resident set after start: %ld kB\n", ResidentKilobytes());
  std::printf("CPU time in 10 s of waiting to deal: %.1f ms\n", CpuOfLoop(application, kMeasured));

  ReachBlinking(application, form);
  std::printf("CPU time in 10 s of blinking (800 ms): %.1f ms\n", CpuOfLoop(application, kMeasured));

  // Enough credits that the "Busted" box never stops the hands.
  form.SetCreditsText("1000000");
  for (int round = 1; round <= 3; ++round) {
    for (int hand = 0; hand < kHands; ++hand) PlayHand(application, form);
    std::printf("resident set after %d hands: %ld kB\n", round * kHands, ResidentKilobytes());
  }
}

// Notes when the first card reaches the screen after the clock was started.
class TimingBackend : public HeadlessBackend {
 public:
  void Start() { start_ = Clock::now(), seen_ = false; }
  double Latency() const { return MillisecondsBetween(start_, firstCard_); }
  void Present(WindowId window, const Surface& frame, std::span<const Rect> areas) override {
    if (!seen_ && std::ranges::any_of(areas, [](const Rect& area) { return Intersects(area, kCard1); })) {
      firstCard_ = Clock::now();
      seen_ = true;
    }
    HeadlessBackend::Present(window, frame, areas);
  }

 private:
  static constexpr Rect kCard1{53, 219, 139, 194};  // CardDeck1 in the layout
  static bool Intersects(const Rect& a, const Rect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
  }
  Clock::time_point start_;
  Clock::time_point firstCard_;
  bool seen_ = false;
};

void MeasureHeadlessDealLatency() {
  TimingBackend backend;
  TApplication application(backend);
  TForm1& form = application.CreateForm<TForm1>();
  form.Game().ToggleSound();
  form.Show();
  application.ProcessFor(Milliseconds{0});
  form.SetCreditsText("1000000");
  const Rect deal = std::ranges::find(layout::Components(), "DealOrDraw", &layout::ComponentEntry::name)->bounds;
  std::vector<double> latencies;
  for (int i = 0; i < kLatencyDeals; ++i) {
    backend.Start();
    backend.Click({deal.left + deal.width / 2, deal.top + deal.height / 2});
    application.ProcessFor(Milliseconds{0});
    latencies.push_back(backend.Latency());
    form.DealOrDrawClick(form);  // draw
    backend.ClearRecords();
  }
  PrintSpread("Deal click to the first card presented (headless, no sound)", latencies);
}

}  // namespace

int main() {
  MeasureHeadlessDealLatency();
  MeasureOnScreen();
  return 0;
}
