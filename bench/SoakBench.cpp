// A million hands through the game's rules against the fake window, with the soak test's
// checks; "hands_per_second" is the figure to watch.
#include <benchmark/benchmark.h>

#include "support/Soak.h"

namespace {

constexpr int kSoakHands = 1'000'000;

void BM_SoakMillionHands(benchmark::State& state) {
  for (auto _ : state) {
    const SoakOutcome outcome = PlaySoak(kSoakHands, 1, 7);
    if (!outcome.fault.empty() || outcome.chiSquare >= kFairDealChiSquare) {
      state.SkipWithError(outcome.fault.empty() ? "uneven deal" : outcome.fault.c_str());
      break;
    }
    state.counters["chi_square"] = outcome.chiSquare;
  }
  state.counters["hands_per_second"] =
      benchmark::Counter(kSoakHands, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_SoakMillionHands)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
