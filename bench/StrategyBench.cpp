// Figures of the strategy engine, each beside brute force (every draw of every hold
// enumerated, each final hand's score looked up in a table made once with EvaluateHand).
//   whole game: one pay table from nothing (counts and all deals) on two threads, and the
//               peak resident set;
//   per-table counts: on one thread and on two;
//   one hand: all 32 holds ranked, and the best hold alone, per deal.
#include <sys/resource.h>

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

template <class Step>
std::vector<double> Time(int runs, const Step& step) {
  std::vector<double> samples;
  for (int run = 0; run < runs; ++run) {
    const auto start = Clock::now();
    step();
    samples.push_back(MillisecondsBetween(start, Clock::now()));
  }
  return samples;
}

double Median(std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  return samples[samples.size() / 2];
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

// Milliseconds per deal of brute force over the given deals.
double BruteForcePerDeal(const std::vector<Hand>& deals) {
  EveryHandScored();  // the table of scores is made once, outside the timing
  std::int64_t check = 0;
  const double total = Median(Time(1, [&] {
    for (const Hand& deal : deals) check += EnumerateDraws(deal)[0].totalPayout;
  }));
  std::printf("  (brute-force check sum %lld)\n", static_cast<long long>(check));
  return total / static_cast<double>(deals.size());
}

}  // namespace

int main() {
  std::printf("Whole game, machine's table, from nothing, %d threads:\n", kThreads);
  double returnRate = 0;
  const std::vector<double> game = Time(kRuns, [&] {
    const StrategyEngine engine(MachinePays(), kThreads);
    returnRate = AnalyseGame(engine, 5, kThreads).returnRate;
  });
  PrintSpread("  wall", game);
  std::printf("  peak resident set %.1f MB; return %.6f %%\n",
              static_cast<double>(PeakResidentKilobytes()) / 1024, 100 * returnRate);

  std::printf("Per-table counts:\n");
  PrintSpread("  1 thread", Time(kRuns, [] { const SubsetCounts counts(1); }));
  PrintSpread("  2 threads", Time(kRuns, [] { const SubsetCounts counts(kThreads); }));

  const StrategyEngine engine(MachinePays(), kThreads);
  const std::vector<SuitClass> classes = SuitClasses();
  std::vector<Hand> deals;
  for (const SuitClass& suitClass : classes) deals.push_back(suitClass.deal);
  std::int64_t check = 0;
  const double rankedMs = Median(Time(3, [&] {
    for (const Hand& deal : deals) check += engine.Analyse(deal)[0].hold;
  }));
  const double bestMs = Median(Time(3, [&] {
    for (const Hand& deal : deals) check += engine.BestHold(deal).hold;
  }));
  const double rankedUs = 1000 * rankedMs / static_cast<double>(deals.size());
  const double bestUs = 1000 * bestMs / static_cast<double>(deals.size());
  std::printf("One hand, over the %zu suit-pattern deals (check %lld):\n", deals.size(),
              static_cast<long long>(check));
  std::printf("  all 32 holds ranked: %.3f us; best hold alone: %.3f us\n", rankedUs, bestUs);

  std::printf("Brute force, 40 random deals:\n");
  const double bruteMs = BruteForcePerDeal(RandomDeals(40));
  std::printf("  %.2f ms a deal: %.0f times the ranked holds\n", bruteMs, 1000 * bruteMs / rankedUs);
  const double bruteGameSeconds = bruteMs * static_cast<double>(classes.size()) / 1000 / kThreads;
  std::printf("  the whole game by brute force, over the same suit patterns on %d threads: about "
              "%.0f s, %.0f times the engine\n",
              kThreads, bruteGameSeconds, 1000 * bruteGameSeconds / Median(game));
  return 0;
}
