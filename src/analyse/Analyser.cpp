#include "analyse/Analyser.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "analyse/CommandLine.h"
#include "analyse/Report.h"
#include "analyse/UsageError.h"

namespace {

// Every core the machine has.
int Threads() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

GameRun RunGame(const PayChoice& table) {
  const auto start = std::chrono::steady_clock::now();
  const int threads = Threads();
  const StrategyEngine engine(table.pays, threads);
  GameRun run{AnalyseGame(engine, table.bet, threads), 0, threads};
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return run;
}

}  // namespace

int RunAnalyser(std::span<const std::string_view> arguments, std::ostream& out,
                std::ostream& errors) {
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
      const RankedHolds holds =
          StrategyEngine(request.table.pays, Threads()).Analyse(request.dealt);
      request.json ? WriteHandJson(out, request, holds) : WriteHandText(out, request, holds);
      break;
    }
    case Request::Command::GameReturn: {
      const GameRun run = RunGame(request.table);
      request.json ? WriteReturnJson(out, request, run) : WriteReturnText(out, request, run);
      break;
    }
  }
  return 0;
}
