// Figures of the strategy engine, each beside brute force (every draw of every hold
// enumerated, each final hand's score looked up in a table made once with EvaluateHand):
//   whole game: one pay table from nothing (counts and all deals) on two threads, with the
//               peak resident set; and the peak resident set of a fresh process doing the same
//               with the core count taken as 2, 32 and 128;
//   per-table counts: on one thread and on two;
//   one hand: all 32 holds ranked, and the best hold alone, per deal.
// The machine is often shared: beside the wall time each figure gives the processor time
// of the whole process, which other programs do not lengthen.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

#include "Figures.h"
#include "strategy/Strategy.h"
#include "strategy/SubsetCounts.h"
#include "strategy/SuitClasses.h"
#include "support/BruteForceHolds.h"

namespace {

constexpr int kThreads = 2;
constexpr int kRuns = 7;

long PeakResidentKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// The whole game from nothing in a fresh process, asked for `threads` threads as the analyser
// asks for its cores: that process's peak resident set in megabytes.
double PeakMegabytesOfGame(int threads) {
  const pid_t child = fork();
  if (child == 0) {
    const StrategyEngine engine(MachinePays(), threads);
    AnalyseGame(engine, 5, threads);
    _exit(0);
  }
  rusage usage{};
  int status = 0;
  if (child < 0 || wait4(child, &status, 0, &usage) != child) return -1;
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

struct Samples {
  std::vector<double> wall;
  std::vector<double> processor;
};

template <class Step>
Samples Time(int runs, const Step& step) {
  Samples samples;
  for (int run = 0; run < runs; ++run) {
    const auto start = Clock::now();
    const double cpuStart = ProcessMilliseconds();
    step();
    samples.processor.push_back(ProcessMilliseconds() - cpuStart);
    samples.wall.push_back(MillisecondsBetween(start, Clock::now()));
  }
  return samples;
}

double Median(std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  return samples[samples.size() / 2];
}

void Print(const char* name, const Samples& samples) {
  PrintSpread(name, samples.wall);
  std::printf("    processor time: median %.1f ms, min %.1f ms\n", Median(samples.processor),
              *std::min_element(samples.processor.begin(), samples.processor.end()));
}

std::vector<Hand> RandomDeals(int count) {
  std::mt19937_64 random(2026);
  std::vector<cdCardDeck> deck(52);
  for (std::size_t i = 0; i < deck.size(); ++i) deck[i] = static_cast<cdCardDeck>(i + 1);
  std::vector<Hand> deals;
  for (int i = 0; i < count; ++i) {
    std::shuffle(deck.begin(), deck.end(), random);
    deals.push_back({deck[0], deck[1], deck[2], deck[3], deck[4]});
  }
  return deals;
}

// Processor microseconds per deal of one step over all the deals (the least of three runs).
template <class Step>
double MicrosecondsPerDeal(const std::vector<Hand>& deals, const Step& step) {
  const Samples samples = Time(3, [&] {
    for (const Hand& deal : deals) step(deal);
  });
  return 1e3 * *std::min_element(samples.processor.begin(), samples.processor.end()) /
         static_cast<double>(deals.size());
}

}  // namespace

int main() {
  // First, while this process is small and has no threads to fork beside.
  std::printf("Peak resident set of the whole game in a fresh process, by the threads asked for:\n");
  for (const int threads : {2, 32, 128}) std::printf("  %3d: %.1f MB\n", threads, PeakMegabytesOfGame(threads));
  std::fflush(stdout);

  std::printf("Whole game, machine's table, from nothing, %d threads:\n", kThreads);
  double returnRate = 0;
  const Samples game = Time(kRuns, [&] {
    const StrategyEngine engine(MachinePays(), kThreads);
    returnRate = AnalyseGame(engine, 5, kThreads).returnRate;
  });
  Print("  wall", game);
  std::printf("  peak resident set %.1f MB; return %.6f %%\n",
              static_cast<double>(PeakResidentKilobytes()) / 1024, 100 * returnRate);

  std::printf("Per-table counts:\n");
  Print("  1 thread", Time(kRuns, [] { const SubsetCounts counts(1); }));
  Print("  2 threads", Time(kRuns, [] { const SubsetCounts counts(kThreads); }));

  const StrategyEngine engine(MachinePays(), kThreads);
  std::vector<Hand> deals;
  for (const SuitClass& suitClass : SuitClasses()) deals.push_back(suitClass.deal);
  std::int64_t check = 0;
  const double rankedUs =
      MicrosecondsPerDeal(deals, [&](const Hand& deal) { check += engine.Analyse(deal)[0].hold; });
  const double bestUs =
      MicrosecondsPerDeal(deals, [&](const Hand& deal) { check += engine.BestHold(deal).hold; });
  std::printf("One hand, processor time over the %zu suit-pattern deals:\n", deals.size());
  std::printf("  all 32 holds ranked: %.3f us; best hold alone: %.3f us\n", rankedUs, bestUs);

  const std::vector<Hand> sample = RandomDeals(40);
  EveryHandScored();  // brute force's table of scores, made once outside the timing
  const double bruteUs = MicrosecondsPerDeal(
      sample, [&](const Hand& deal) { check += EnumerateDraws(deal)[0].totalPayout; });
  std::printf("Brute force, processor time over %zu random deals (check %lld):\n", sample.size(),
              static_cast<long long>(check));
  std::printf("  %.2f ms a deal: %.0f times the engine's 32 ranked holds\n", bruteUs / 1e3,
              bruteUs / rankedUs);
  const double bruteGameMs = bruteUs / 1e3 * static_cast<double>(deals.size());
  std::printf(
      "  the whole game by brute force over the same suit patterns: about %.0f s of "
      "processor time, %.0f times the engine's\n",
      bruteGameMs / 1e3, bruteGameMs / Median(game.processor));
  return 0;
}
