// Looking a cue up in a current folder of 200,000 files, where only a name differing in case
// matches: the look-up every cue of every hand makes when the folder is someone's download folder.
// The folder's time is an hour ago (nobody has written to it for a while, as a download folder
// mostly) or five minutes ahead (a skewed clock, a network file system, an unpacked archive).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/DataFiles.h"
#include "support/TemporaryFolder.h"

namespace {

constexpr int kFiles = 200'000;

void BM_FindIgnoringCaseAmong200000Files(benchmark::State& state) {
  const TemporaryFolder temporary;
  const std::filesystem::path& folder = temporary.Path();
  for (int file = 0; file < kFiles; ++file) std::ofstream(folder / ("file" + std::to_string(file) + ".dat"));
  std::ofstream(folder / "card.wav") << "x";
  const std::chrono::minutes offset(state.range(0));
  std::filesystem::last_write_time(folder, std::filesystem::file_time_type::clock::now() + offset);
  // The listings' clock jumps past the time a new listing is read again on every look-up, as
  // the first hands of a game do; the cues of every hand follow.
  std::chrono::steady_clock::time_point now{};
  const DataFiles files({folder}, [&now] { return now; });
  files.Find("CARD.WAV");
  now += std::chrono::seconds(3);
  files.Find("CARD.WAV");
  const std::size_t reads = files.FolderReads();
  for (auto _ : state) benchmark::DoNotOptimize(files.Find("CARD.WAV"));
  state.counters["folder_reads"] = static_cast<double>(files.FolderReads() - reads);
}
BENCHMARK(BM_FindIgnoringCaseAmong200000Files)->Arg(-60)->Arg(5)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
