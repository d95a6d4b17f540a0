// The trainer's costs, in this process on the headless back end, sound off: opening it the
// first time (the per-pay-table counts, the window, its first frame), the memory it takes,
// and a hand (deal and draw) with it open against a hand with it never opened. Prints figures.
#include <cstdio>
#include <vector>

#include "Figures.h"
#include "app/Form1.h"
#include "app/TrainerForm.h"
#include "platform/Application.h"
#include "platform/headless/HeadlessBackend.h"

namespace {

constexpr int kOpenings = 10;
constexpr int kHands = 1000;
constexpr int kRounds = 5;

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

  // Deal and draw holding nothing; a win is paid by the next deal.
  double MicrosecondsPerHand(int hands) {
    const auto start = Clock::now();
    for (int i = 0; i < hands; ++i) {
      form.DealOrDrawClick(form);
      form.DealOrDrawClick(form);
      application.ProcessFor(Milliseconds{0});
      backend.ClearRecords();
    }
    return MillisecondsBetween(start, Clock::now()) * 1000.0 / hands;
  }
};

void MeasureOpening() {
  std::vector<double> openings;
  long memory = 0;
  for (int i = 0; i < kOpenings; ++i) {
    Game game;
    const long before = ResidentKilobytes();
    const auto start = Clock::now();
    game.form.ToggleTrainer();  // F2
    openings.push_back(MillisecondsBetween(start, Clock::now()));
    game.form.Trainer()->WaitForOptimalReturn();
    memory = ResidentKilobytes() - before;
  }
  PrintSpread("F2 to the trainer on the screen, the first time", openings);
  std::printf("resident set the trainer adds (its counts, window and the optimal return done): %ld kB\n", memory);
}

void MeasureHands() {
  Game alone;
  Game watched;
  watched.form.ToggleTrainer();
  watched.form.Trainer()->HintsClick(*watched.form.Trainer());
  watched.form.Trainer()->WaitForOptimalReturn();
  std::vector<double> closed;
  std::vector<double> open;
  for (int round = 0; round < kRounds; ++round) {
    closed.push_back(alone.MicrosecondsPerHand(kHands));
    open.push_back(watched.MicrosecondsPerHand(kHands));
  }
  std::sort(closed.begin(), closed.end());
  std::sort(open.begin(), open.end());
  std::printf("a hand (deal and draw, painted), trainer never opened: min %.1f us, median %.1f us\n",
              closed.front(), closed[closed.size() / 2]);
  std::printf("a hand with the trainer open, hints on (analysed, judged, both windows painted): min %.1f us, "
              "median %.1f us\n",
              open.front(), open[open.size() / 2]);
}

}  // namespace

int main() {
  MeasureOpening();
  MeasureHands();
  return 0;
}
