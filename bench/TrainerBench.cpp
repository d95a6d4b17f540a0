// The trainer's costs on the headless back end, sound off: opening it the first time (the
// per-pay-table counts, the window, its first frame), the memory it takes, and a hand (deal
// and draw) with it open against a hand with it never opened. Prints figures; the machine is
// often shared, so the openings give the processor time of the process beside the wall time.
//
// Usage: bench_trainer [opening|hands]   (both when not given)
// Each opening runs in a process of its own (this program with --first-opening), so that
// nothing an earlier opening left in the process, such as the glyphs of the trainer's fonts,
// makes it cheaper than a player's first one.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Figures.h"
#include "app/Form1.h"
#include "app/TrainerForm.h"
#include "platform/Application.h"
#include "platform/headless/HeadlessBackend.h"

namespace {

constexpr int kOpenings = 11;
constexpr int kHands = 1000;
constexpr int kRounds = 7;

struct Game {
  HeadlessBackend backend;
  TApplication application{backend};
  TForm1& form = application.CreateForm<TForm1>();

  Game() {
    form.Game().Seed(1);
    form.Game().ToggleSound();
    form.Show();
    form.SetCreditsText("100000000");
    application.ProcessFor(Milliseconds{0});
  }

  // Deal and draw holding nothing, each painted as a player sees it; a win is paid by the
  // next deal. Microseconds a hand: wall time and processor time.
  std::pair<double, double> MicrosecondsPerHand(int hands) {
    const auto start = Clock::now();
    const double processorStart = ProcessMilliseconds();
    for (int i = 0; i < hands; ++i) {
      form.DealOrDrawClick(form);
      application.ProcessFor(Milliseconds{0});
      form.DealOrDrawClick(form);
      application.ProcessFor(Milliseconds{0});
      backend.ClearRecords();
    }
    return {MillisecondsBetween(start, Clock::now()) * 1000.0 / hands,
            (ProcessMilliseconds() - processorStart) * 1000.0 / hands};
  }
};

struct Opening {
  double wallMs = 0;
  double processorMs = 0;
  long residentKb = 0;  // what the trainer adds, its optimal return counted
};

// Opens the trainer once in a fresh game and prints what it cost: "<wall ms> <cpu ms> <kB>".
int FirstOpening() {
  Game game;
  const long before = ResidentKilobytes();
  const auto start = Clock::now();
  const double processorStart = ProcessMilliseconds();
  game.form.ToggleTrainer();  // F2
  const double processorMs = ProcessMilliseconds() - processorStart;
  const double wallMs = MillisecondsBetween(start, Clock::now());
  game.form.Trainer()->WaitForOptimalReturn();
  std::printf("%f %f %ld\n", wallMs, processorMs, ResidentKilobytes() - before);
  return 0;
}

std::optional<Opening> RunFirstOpening() {
  const std::string command = "'" + std::filesystem::read_symlink("/proc/self/exe").string() + "' --first-opening";
  FILE* child = popen(command.c_str(), "r");
  if (child == nullptr) return std::nullopt;
  Opening opening;
  const int read = std::fscanf(child, "%lf %lf %ld", &opening.wallMs, &opening.processorMs, &opening.residentKb);
  if (pclose(child) != 0 || read != 3) return std::nullopt;
  return opening;
}

void MeasureOpening() {
  std::vector<double> wall;
  std::vector<double> processor;
  long memory = 0;
  for (int i = 0; i < kOpenings; ++i) {
    const std::optional<Opening> opening = RunFirstOpening();
    if (!opening) {
      std::printf("an opening failed\n");
      return;
    }
    wall.push_back(opening->wallMs);
    processor.push_back(opening->processorMs);
    memory = opening->residentKb;
  }
  PrintSpread("F2 to the trainer on the screen, the first time, wall", wall);
  PrintSpread("  the same, processor time of the process (every thread)", processor);
  std::printf("resident set the trainer adds (its counts, window and the optimal return done): %ld kB\n", memory);
}

void PrintHands(const char* name, std::vector<double> wall, std::vector<double> processor) {
  std::sort(wall.begin(), wall.end());
  std::sort(processor.begin(), processor.end());
  std::printf("%s: wall min %.1f us, median %.1f us; processor time min %.1f us, median %.1f us\n", name,
              wall.front(), wall[wall.size() / 2], processor.front(), processor[processor.size() / 2]);
}

void MeasureHands() {
  Game alone;
  Game watched;
  watched.form.ToggleTrainer();
  watched.form.Trainer()->HintsClick(*watched.form.Trainer());
  watched.form.Trainer()->WaitForOptimalReturn();
  std::vector<double> closedWall, closedProcessor, openWall, openProcessor;
  for (int round = 0; round < kRounds; ++round) {
    const auto [wall, processor] = alone.MicrosecondsPerHand(kHands);
    closedWall.push_back(wall);
    closedProcessor.push_back(processor);
    const auto [watchedWall, watchedProcessor] = watched.MicrosecondsPerHand(kHands);
    openWall.push_back(watchedWall);
    openProcessor.push_back(watchedProcessor);
  }
  PrintHands("a hand (deal and draw, each painted), trainer never opened", closedWall, closedProcessor);
  PrintHands("a hand with the trainer open, hints on (analysed, judged, both windows painted)", openWall,
             openProcessor);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view part = argc > 1 ? argv[1] : "";
  if (part == "--first-opening") return FirstOpening();
  if (part != "" && part != "opening" && part != "hands") {
    std::fprintf(stderr, "usage: bench_trainer [opening|hands]\n");
    return 2;
  }
  if (part != "hands") MeasureOpening();
  if (part != "opening") MeasureHands();
  return 0;
}
