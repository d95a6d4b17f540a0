// Start-up of the game against the least an SDL program does to show the same window
// (bench_minimal_window), both under one Xvfb and interleaved run by run, so that the load of
// a shared machine falls on both alike: the process's CPU time to its first presented frame,
// the wall time from fork to that frame, and the resident set once started. A probe preloaded
// into each process reports the frame (FirstFrameProbe.cpp). Prints min and median of each and
// the ratios to the minimal program.
//
// Usage: bench_startup [runs] [program...]   (21 runs of the built game when not given; more
// programs, e.g. an older build, are measured in the same interleaving)
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Figures.h"
#include "support/ChildProcess.h"
#include "support/XvfbServer.h"

namespace {

constexpr int kDefaultRuns = 21;
constexpr int kLeastRuns = 20;
// Time given a started program to settle before its resident set is read.
constexpr auto kSettle = std::chrono::milliseconds(300);
constexpr int kFramePatienceMs = 10000;

struct Start {
  double cpuMs = 0;
  double wallMs = 0;
  double residentMb = 0;
};

struct Measured {
  std::string name;
  std::string program;
  std::vector<Start> starts;
};

// The probe's line "<cpu ns> <monotonic ns>", or nothing when no frame came in time.
std::optional<std::pair<long long, long long>> ReadProbe(int fd) {
  pollfd ready{fd, POLLIN, 0};
  if (poll(&ready, 1, kFramePatienceMs) != 1) return std::nullopt;
  char line[64] = {};
  if (read(fd, line, sizeof line - 1) <= 0) return std::nullopt;
  long long cpu = 0;
  long long wall = 0;
  if (std::sscanf(line, "%lld %lld", &cpu, &wall) != 2) return std::nullopt;
  return std::make_pair(cpu, wall);
}

std::optional<Start> StartOnce(const std::string& program, const std::string& display) {
  int probe[2];
  if (pipe(probe) != 0) return std::nullopt;
  fcntl(probe[0], F_SETFD, FD_CLOEXEC);
  const ChildProcess::Options options{
      .program = program,
      .environment = {{"DISPLAY", display},
                      {"LD_PRELOAD", FIRST_FRAME_PROBE},
                      {"FIRST_FRAME_FD", std::to_string(probe[1])},
                      {"SDL_AUDIODRIVER", "no-such-driver"}}};
  const auto forked = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch());
  ChildProcess process(options);
  close(probe[1]);
  const auto frame = ReadProbe(probe[0]);
  close(probe[0]);
  if (!frame) return std::nullopt;
  std::this_thread::sleep_for(kSettle);
  return Start{static_cast<double>(frame->first) / 1e6,
               static_cast<double>(frame->second - forked.count()) / 1e6,
               static_cast<double>(ResidentKilobytes(std::to_string(process.Pid()))) / 1024.0};
}

double Min(std::vector<double> values) { return *std::ranges::min_element(values); }

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::vector<double> Field(const Measured& measured, double Start::*field) {
  std::vector<double> values;
  for (const Start& start : measured.starts) values.push_back(start.*field);
  return values;
}

double LoadAverage() {
  double load = 0;
  std::ifstream("/proc/loadavg") >> load;
  return load;
}

void PrintRow(const Measured& measured, const Measured& yardstick) {
  const auto cpu = Field(measured, &Start::cpuMs);
  const auto wall = Field(measured, &Start::wallMs);
  const auto resident = Field(measured, &Start::residentMb);
  std::printf("%-24s CPU min %6.1f ms median %6.1f ms | wall min %6.1f ms median %6.1f ms | "
              "resident %5.1f MB (%zu runs)\n",
              measured.name.c_str(), Min(cpu), Median(cpu), Min(wall), Median(wall), Median(resident),
              measured.starts.size());
  if (&measured == &yardstick) return;
  const auto ratio = [&](double Start::*field, auto statistic) {
    return statistic(Field(measured, field)) / statistic(Field(yardstick, field));
  };
  std::printf("%-24s ratio to the minimal program: CPU min %.2fx median %.2fx | wall min %.2fx "
              "median %.2fx | resident %.2fx\n",
              "", ratio(&Start::cpuMs, Min), ratio(&Start::cpuMs, Median), ratio(&Start::wallMs, Min),
              ratio(&Start::wallMs, Median), ratio(&Start::residentMb, Median));
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(kLeastRuns, std::atoi(argv[1])) : kDefaultRuns;
  std::vector<Measured> measured{{"minimal SDL window", MINIMAL_WINDOW, {}}};
  if (argc > 2) {
    for (int i = 2; i < argc; ++i) measured.push_back({argv[i], argv[i], {}});
  } else {
    measured.push_back({"drawpoker", DRAWPOKER_PROGRAM, {}});
  }

  const XvfbServer server(1024, 768);
  if (server.Display().empty()) {
    std::fprintf(stderr, "bench_startup: Xvfb did not start\n");
    return 1;
  }
  const double loadBefore = LoadAverage();
  for (int run = 0; run < runs; ++run) {
    // Alternate the order, so that neither program always follows the other.
    for (std::size_t i = 0; i < measured.size(); ++i) {
      Measured& next = measured[run % 2 == 0 ? i : measured.size() - 1 - i];
      if (const auto start = StartOnce(next.program, server.Display())) next.starts.push_back(*start);
    }
  }
  std::printf("start-up to the first frame presented under Xvfb, %d interleaved runs, "
              "load average %.1f before and %.1f after\n",
              runs, loadBefore, LoadAverage());
  for (const Measured& each : measured) {
    if (each.starts.empty()) {
      std::fprintf(stderr, "bench_startup: %s showed no frame\n", each.program.c_str());
      return 1;
    }
    PrintRow(each, measured.front());
  }
  return 0;
}
