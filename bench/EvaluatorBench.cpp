// The hand evaluator against the one it replaced (BaselineHandEvaluator.cpp), over all
// 2,598,960 hands an iteration: in the enumeration's order, and the same hands shuffled as
// the game deals them. Repetitions run interleaved; at the end it prints the ratio of the
// median CPU times, current over baseline. "per_hand" is the time of one hand.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "BaselineHandEvaluator.h"
#include "game/FiveCardHands.h"
#include "game/HandEvaluator.h"

namespace {

using Evaluator = int (*)(const Hand&, WinMarks&);

// Scores every hand of one pass an iteration; `pass(visit)` calls visit(hand) for each.
template <Evaluator Evaluate, class Pass>
void ScorePasses(benchmark::State& state, Pass pass) {
  for (auto _ : state) {
    int payoutSum = 0;
    int markSum = 0;
    pass([&](const Hand& hand) {
      WinMarks marks;
      payoutSum += Evaluate(hand, marks);
      markSum += marks[0] + marks[4];
    });
    benchmark::DoNotOptimize(payoutSum);
    benchmark::DoNotOptimize(markSum);
  }
  state.counters["per_hand"] = benchmark::Counter(
      kFiveCardHandCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

template <Evaluator Evaluate>
void BM_Enumerated(benchmark::State& state) {
  ScorePasses<Evaluate>(state, [](auto visit) { ForEachFiveCardHand(visit); });
}

const std::vector<Hand>& ShuffledHands() {
  static const std::vector<Hand> hands = [] {
    std::vector<Hand> all;
    all.reserve(kFiveCardHandCount);
    ForEachFiveCardHand([&](const Hand& hand) { all.push_back(hand); });
    std::mt19937_64 random(20261212);
    std::ranges::shuffle(all, random);
    return all;
  }();
  return hands;
}

template <Evaluator Evaluate>
void BM_Shuffled(benchmark::State& state) {
  const std::vector<Hand>& hands = ShuffledHands();
  ScorePasses<Evaluate>(state, [&hands](auto visit) {
    for (const Hand& hand : hands) visit(hand);
  });
}

BENCHMARK(BM_Enumerated<EvaluateHand>)->Name("Enumerated/current")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Enumerated<BaselineEvaluateHand>)->Name("Enumerated/baseline")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Shuffled<EvaluateHand>)->Name("Shuffled/current")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Shuffled<BaselineEvaluateHand>)->Name("Shuffled/baseline")->Unit(benchmark::kMillisecond);

// Shows the runs as usual and keeps the median CPU time of each benchmark.
class MedianKeeper : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
        medians[run.run_name.function_name] = run.GetAdjustedCPUTime();
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> medians;
};

}  // namespace

int main(int argc, char** argv) {
  // Unless told otherwise: nine repetitions of each, interleaved, so that the load of a shared
  // machine falls on both evaluators alike.
  std::vector<char*> arguments(argv, argv + argc);
  std::string repetitions = "--benchmark_repetitions=9";
  std::string interleaved = "--benchmark_enable_random_interleaving=true";
  std::string aggregates = "--benchmark_report_aggregates_only=true";
  if (argc == 1) arguments.insert(arguments.end(), {repetitions.data(), interleaved.data(), aggregates.data()});
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;
  MedianKeeper reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  for (const char* order : {"Enumerated", "Shuffled"}) {
    const auto current = reporter.medians.find(std::string(order) + "/current");
    const auto baseline = reporter.medians.find(std::string(order) + "/baseline");
    if (current != reporter.medians.end() && baseline != reporter.medians.end())
      std::printf("%s: current / baseline = %.2f (median CPU times)\n", order, current->second / baseline->second);
  }
  return 0;
}
