#include <benchmark/benchmark.h>

#include "game/FiveCardHands.h"
#include "game/HandEvaluator.h"

namespace {

// Scores all 2,598,960 hands per iteration; "per_hand" is the time of one hand.
void BM_EvaluateEveryHand(benchmark::State& state) {
  for (auto _ : state) {
    int payoutSum = 0;
    int markSum = 0;
    ForEachFiveCardHand([&](const Hand& hand) {
      WinMarks marks;
      payoutSum += EvaluateHand(hand, marks);
      markSum += marks[0] + marks[4];
    });
    benchmark::DoNotOptimize(payoutSum);
    benchmark::DoNotOptimize(markSum);
  }
  state.counters["per_hand"] = benchmark::Counter(
      kFiveCardHandCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EvaluateEveryHand)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
