/*
 * Runs one analyser command per call. The arguments are parsed into a Request, then it prints help
 * or the version, ranks the holds of one dealt hand, builds a strategy chart, or computes the
 * whole game's return. Each computing command builds a StrategyEngine from the chosen pay table on
 * MachineThreads() threads and writes its report as text or JSON. Every command that parses ends
 * in one flush of `out`, whose failure turns exit status 0 into 1.
 */
#include "analyse/Analyser.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>

#include "analyse/CommandLine.h"
#include "analyse/Report.h"
#include "analyse/UsageError.h"

namespace {

// The time covers building the engine as well as analysing the game; seconds is filled in
// afterwards because GameRun is built before the clock is read again.
GameRun RunGame(const PayChoice& table) {
  const auto start = std::chrono::steady_clock::now();
  const int threads = MachineThreads();
  const StrategyEngine engine(table.pays, threads);
  GameRun run{AnalyseGame(engine, table.bet, threads), 0, threads};
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return run;
}

}  // namespace

int RunAnalyser(std::span<const std::string_view> arguments, std::ostream& out,
                std::ostream& errors) {
  // Cleared first so that, after a failed flush, only an errno set during this call is reported;
  // left at zero, the message carries no reason.
  errno = 0;
  Request request;
  try {
    request = ParseCommandLine(arguments);
  } catch (const UsageError& error) {
    errors << "drawpoker-analyse: " << error.what() << "\n";
    return 2;
  }
  switch (request.command) {
    case Request::Command::Help:
      out << kUsage;
      break;
    case Request::Command::Version:
      out << "drawpoker-analyse " DRAWPOKER_VERSION "\n";
      break;
    case Request::Command::AnalyseHand: {
      const StrategyEngine engine(request.table.pays, MachineThreads());
      // The hand report takes a complete chart as well as the ranked holds, so one hand still
      // builds the whole chart.
      const StrategyChart chart(engine, ChartLength::Complete, MachineThreads());
      const RankedHolds holds = engine.Analyse(request.dealt);
      request.json ? WriteHandJson(out, request, holds, chart)
                   : WriteHandText(out, request, holds, chart);
      break;
    }
    case Request::Command::Strategy: {
      const auto start = std::chrono::steady_clock::now();
      const StrategyEngine engine(request.table.pays, MachineThreads());
      const StrategyChart chart(
          engine, request.shortChart ? ChartLength::Short : ChartLength::Complete, MachineThreads());
      // The elapsed time covers the engine and the chart but not the writing that follows.
      const ChartRun run{
          chart, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
          MachineThreads()};
      request.json ? WriteChartJson(out, request, run) : WriteChartText(out, request, run);
      break;
    }
    case Request::Command::GameReturn: {
      const GameRun run = RunGame(request.table);
      request.json ? WriteReturnJson(out, request, run) : WriteReturnText(out, request, run);
      break;
    }
  }
  // A script must not take a cut-off report (a full disk, a closed output) for a finished one.
  if (!out.flush()) {
    const std::string reason = errno != 0 ? std::string(": ") + std::strerror(errno) : "";
    errors << "drawpoker-analyse: cannot write the output" << reason << "\n";
    return 1;
  }
  return 0;
}
