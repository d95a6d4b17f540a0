#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

// Small helpers of the benchmark programs that print figures rather than run Google Benchmark.
using Clock = std::chrono::steady_clock;

inline double MillisecondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// The processor time of the whole process, every thread, so far.
inline double ProcessMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return 1e3 * static_cast<double>(now.tv_sec) + 1e-6 * static_cast<double>(now.tv_nsec);
}

// Prints "name: min X ms, median Y ms (n runs)".
inline void PrintSpread(const char* name, std::vector<double> samples) {
  if (samples.empty()) {
    std::printf("%s: no samples\n", name);
    return;
  }
  std::sort(samples.begin(), samples.end());
  std::printf("%s: min %.1f ms, median %.1f ms, max %.1f ms (%zu runs)\n", name, samples.front(),
              samples[samples.size() / 2], samples.back(), samples.size());
}

// The resident set size of a process ("self" or a pid) in kB, from /proc.
inline long ResidentKilobytes(const std::string& process = "self") {
  std::ifstream status("/proc/" + process + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}
