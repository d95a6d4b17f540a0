// The card control loads its picture on every paint; these measure that path, the decoder it
// replaced for 8-bit pictures, and the full repaint of the background.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/BmpDecoder.h"
#include "platform/Canvas.h"
#include "platform/Resources.h"
#include "support/BmpWriter.h"

namespace {

// A picture in as many colours as the format holds, like the drawn cards.
Surface CardPicture(int width, int height, int colours) {
  Surface picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const auto index = static_cast<std::uint8_t>((x * 7 + y * 3) % colours);
      picture.At(x, y) = RGB(index, static_cast<std::uint8_t>(255 - index), static_cast<std::uint8_t>(index / 2));
    }
  }
  return picture;
}

std::span<const unsigned char> AsUnsigned(const std::vector<std::byte>& bytes) {
  return {reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()};
}

const std::vector<std::byte> kFace = bmp_writer::Write(CardPicture(139, 194, 256), {});
const std::vector<std::byte> kSmallBack =
    bmp_writer::Write(CardPicture(71, 96, 16), {bmp_writer::HeaderForm::Core12, 4});

// As many entries as the game carries, the looked-up one among the last.
std::vector<std::string> ResourceNames() {
  std::vector<std::string> names;
  for (int i = 1; i <= 67; ++i) names.push_back(i == 53 ? "CDJOKER" : "CDCARD" + std::to_string(i));
  return names;
}
const std::vector<std::string> kNames = ResourceNames();

std::vector<ResourceEntry> Entries() {
  std::vector<ResourceEntry> entries;
  for (const std::string& name : kNames) entries.push_back({name, AsUnsigned(kFace)});
  return entries;
}
const std::vector<ResourceEntry> kEntries = Entries();

// The previous picture stays alive while the next is decoded, as the form's framebuffer and
// other blocks do in the program; otherwise the allocator hands the memory back to the
// system on every round and the page faults dominate the time.
void DecodeRepeatedly(benchmark::State& state, const std::vector<std::byte>& bytes) {
  std::optional<Surface> previous;
  for (auto _ : state) {
    std::optional<Surface> decoded = DecodeBmp(bytes);
    benchmark::DoNotOptimize(decoded);
    previous = std::move(decoded);
  }
}

void BM_DecodeFace8Bit(benchmark::State& state) { DecodeRepeatedly(state, kFace); }
BENCHMARK(BM_DecodeFace8Bit)->Unit(benchmark::kMicrosecond);

void BM_DecodeSmallBack4BitCoreHeader(benchmark::State& state) { DecodeRepeatedly(state, kSmallBack); }
BENCHMARK(BM_DecodeSmallBack4BitCoreHeader)->Unit(benchmark::kMicrosecond);

// What one paint of a card costs: look the picture up by name, read it in place, draw it.
void BM_LoadAndDrawCard(benchmark::State& state) {
  Surface frame(813, 607);
  TCanvas canvas(frame, {53, 219}, {53, 219, 139, 194});
  for (auto _ : state) {
    const TBitmap bitmap = LoadBitmapResource("CdJoker");
    canvas.StretchDraw({0, 0, 139, 194}, bitmap);
    benchmark::DoNotOptimize(frame.Pixels().data());
  }
}
BENCHMARK(BM_LoadAndDrawCard)->Unit(benchmark::kMicrosecond);

// The 8-bit background picture stretched over the window at its starting size, as every full
// paint does: read in place through its palette, as the game holds it, and from 32-bit pixels.
const std::vector<std::byte> kBackground = bmp_writer::Write(CardPicture(800, 600, 256), {});

void StretchBackground(benchmark::State& state, const TBitmap& background) {
  Surface frame(813, 607);
  TCanvas canvas(frame, {0, 0}, frame.Bounds());
  for (auto _ : state) {
    canvas.StretchDraw(frame.Bounds(), background);
    benchmark::DoNotOptimize(frame.Pixels().data());
  }
}

void BM_StretchBackgroundInPlace(benchmark::State& state) {
  StretchBackground(state, TBitmap(ReadIndexedBmp(kBackground).value()));
}
BENCHMARK(BM_StretchBackgroundInPlace)->Unit(benchmark::kMicrosecond);

void BM_StretchBackground32Bit(benchmark::State& state) {
  StretchBackground(state, TBitmap(DecodeBmp(kBackground).value()));
}
BENCHMARK(BM_StretchBackground32Bit)->Unit(benchmark::kMicrosecond);

}  // namespace

const ResourceTable kResources{kEntries};

BENCHMARK_MAIN();
