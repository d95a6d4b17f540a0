// Looking a cue up in a current folder of 200,000 files, where only a name differing in case
// matches: the look-up every cue of every hand makes when the folder is someone's download folder.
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
  // A folder nobody has written to for a while, as a download folder mostly is.
  std::filesystem::last_write_time(folder, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  const DataFiles files({folder});
  files.Find("CARD.WAV");  // the first look-up reads the listing; the cues of every hand follow
  for (auto _ : state) benchmark::DoNotOptimize(files.Find("CARD.WAV"));
}
BENCHMARK(BM_FindIgnoringCaseAmong200000Files)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
