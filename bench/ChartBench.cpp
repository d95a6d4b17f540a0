// Figures of strategy charts: for each pay table and length, the wall and processor time of
// making the chart from nothing (the per-table counts, every deal played, the lines ranked)
// on two threads, and how close the chart comes to perfect play.
#include <cstdio>
#include <vector>

#include "Figures.h"
#include "strategy/StrategyChart.h"

namespace {

constexpr int kThreads = 2;
constexpr int kRuns = 3;

struct Table {
  const char* name;
  Pays pays;
};

double Percent(WideInt numerator, std::int64_t denominator, std::int64_t bet) {
  return 100.0 * static_cast<double>(static_cast<long double>(numerator) /
                                     (static_cast<long double>(denominator) * bet));
}

void Measure(const Table& table, std::int64_t bet, ChartLength length) {
  std::vector<double> wall, processor;
  std::size_t lines = 0;
  ChartReturn figures;
  for (int run = 0; run < kRuns; ++run) {
    const auto start = Clock::now();
    const double cpuStart = ProcessMilliseconds();
    const StrategyEngine engine(table.pays, kThreads);
    const StrategyChart chart(engine, length, kThreads);
    processor.push_back(ProcessMilliseconds() - cpuStart);
    wall.push_back(MillisecondsBetween(start, Clock::now()));
    lines = chart.Lines().size();
    figures = chart.Return();
  }
  const double optimal = Percent(figures.optimalNumerator, figures.denominator, bet);
  const double played = Percent(figures.chartNumerator, figures.denominator, bet);
  std::printf("%s, %s chart: %zu lines, %.5f %% against %.5f %% (%.5f points), %.3f %% of deals "
              "off the best hold\n",
              table.name, length == ChartLength::Short ? "short" : "complete", lines, played,
              optimal, optimal - played, 100.0 * static_cast<double>(figures.suboptimalDeals) / 2598960);
  PrintSpread("  wall", wall);
  PrintSpread("  processor", processor);
}

}  // namespace

int main() {
  const Table tables[] = {{"9/6", {800, 50, 25, 9, 6, 4, 3, 2, 1, 0}},
                          {"8/5", {800, 50, 25, 8, 5, 4, 3, 2, 1, 0}},
                          {"the machine's", MachinePays()}};
  for (const Table& table : tables)
    for (const ChartLength length : {ChartLength::Complete, ChartLength::Short})
      Measure(table, table.pays == MachinePays() ? 5 : 1, length);
}
