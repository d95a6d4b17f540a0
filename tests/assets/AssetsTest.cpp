// Checks the committed assets: formats the game's loaders rely on, and that the generator
// reproduces them byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;

// Fixed at build time by a macro; every asset path in these tests is resolved below it.
const fs::path assetsDir{DRAWPOKER_ASSETS_DIR};

// A missing file yields an empty vector, which each test's size assertion rejects before any field
// is read.
std::vector<std::uint8_t> readBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Little-endian, as BMP and WAV store their fields; bytes.at throws on a read past the end. For
// example, bytes 36 00 give 54.
std::uint32_t u16(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes.at(at) | (bytes.at(at + 1) << 8));
}

// Low half at `at`, high half at `at + 2`, for example 36 04 00 00 gives 0x436 = 1078.
std::uint32_t u32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return u16(bytes, at) | (u16(bytes, at + 2) << 16);
}

// Four raw bytes as text for chunk ids such as "RIFF" or "IHDR"; unchecked, so callers assert the
// size first.
std::string tag(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return {bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.begin() + static_cast<std::ptrdiff_t>(at + 4)};
}

struct BmpCase {
  std::string file;
  std::uint32_t width;
  std::uint32_t height;
  std::uint32_t bitsPerPixel;
  std::uint32_t headerSize;  // 40: information header, 12: core header
};

std::vector<BmpCase> bmpCases() {
  std::vector<BmpCase> cases;
  const std::vector<std::string> ranks{"ACE", "2", "3", "4", "5", "6", "7", "8", "9", "10", "JACK", "QUEEN", "KING"};
  for (const std::string suit : {"SPADES", "HEARTS", "CLUBS", "DIAMONDS"})
    for (const std::string& rank : ranks) cases.push_back({"cards/CD" + rank + "OF" + suit + ".bmp", 139, 194, 8, 40});
  cases.push_back({"cards/CDJOKER.bmp", 139, 194, 8, 40});
  for (int back = 1; back <= 9; ++back) {
    // Backs 1, 2 and 7 are card-sized at 8 bits, the rest 71 x 96 at 4 bits, and backs 8 and 9 use
    // the 12-byte core header, so back 8 expects {71, 96, 4, 12}.
    const bool large = back == 1 || back == 2 || back == 7;
    cases.push_back({"cards/CDCARDBACK" + std::to_string(back) + ".bmp", large ? 139u : 71u, large ? 194u : 96u,
                     large ? 8u : 4u, back >= 8 ? 12u : 40u});
  }
  cases.push_back({"pictures/BACKGROUND.bmp", 800, 600, 8, 40});
  cases.push_back({"pictures/IMAGE3.bmp", 104, 63, 8, 40});
  cases.push_back({"pictures/IMAGE4.bmp", 36, 43, 8, 40});
  cases.push_back({"pictures/CLEARBUTTON.bmp", 24, 24, 8, 40});
  cases.push_back({"pictures/SOUNDBUTTON.bmp", 32, 16, 4, 40});
  return cases;
}

// Googletest prints a failing parameter through this; the file name alone identifies it.
void PrintTo(const BmpCase& bmp, std::ostream* out) { *out << bmp.file; }

class BitmapAsset : public testing::TestWithParam<BmpCase> {};

TEST_P(BitmapAsset, HasTheSizeDepthHeaderAndPaletteTheLoaderExpects) {
  const BmpCase& expected = GetParam();
  const std::vector<std::uint8_t> bytes = readBytes(assetsDir / expected.file);
  // 54 bytes covers the 14-byte file header and a 40-byte information header.
  ASSERT_GT(bytes.size(), 54u) << expected.file;
  EXPECT_EQ(tag(bytes, 0).substr(0, 2), "BM");
  // Offset 2 holds the total file size, so a truncated or padded file fails here.
  EXPECT_EQ(u32(bytes, 2), bytes.size());
  const std::uint32_t headerSize = u32(bytes, 14);
  ASSERT_EQ(headerSize, expected.headerSize);
  const bool core = headerSize == 12;
  // The core header has 16-bit width, height, planes and depth at 18, 20, 22 and 24; the
  // information header has a 32-bit width at 18, height at 22, planes at 26 and depth at 28.
  const std::uint32_t width = core ? u16(bytes, 18) : u32(bytes, 18);
  const std::uint32_t height = core ? u16(bytes, 20) : u32(bytes, 22);  // positive: bottom-up rows
  const std::uint32_t planes = core ? u16(bytes, 22) : u16(bytes, 26);
  const std::uint32_t bits = core ? u16(bytes, 24) : u16(bytes, 28);
  EXPECT_EQ(width, expected.width);
  EXPECT_EQ(height, expected.height);
  EXPECT_EQ(planes, 1u);
  EXPECT_EQ(bits, expected.bitsPerPixel);
  if (!core) {
    // Offset 30 is the compression field and offset 46 the colours used, which must be the full
    // palette, for example 256 at 8 bits.
    EXPECT_EQ(u32(bytes, 30), 0u) << "compressed";
    EXPECT_EQ(u32(bytes, 46), 1u << expected.bitsPerPixel) << "colours used";
  }
  const std::uint32_t entrySize = core ? 3 : 4;
  const std::uint32_t pixelOffset = u32(bytes, 10);
  // The palette lies between the headers and the pixels. At 8 bits with a 40-byte header the
  // offset is 1078, and (1078 - 54) / 4 = 256; at 4 bits with a core header it is 74, and (74 -
  // 26) / 3 = 16.
  EXPECT_EQ((pixelOffset - 14 - headerSize) / entrySize, 1u << expected.bitsPerPixel) << "palette entries";
  // Rows round up to whole 32-bit words, for example 71 pixels at 4 bits give (284 + 31) / 32 * 4
  // = 36 bytes.
  const std::uint32_t rowBytes = (expected.width * expected.bitsPerPixel + 31) / 32 * 4;
  EXPECT_EQ(bytes.size(), pixelOffset + rowBytes * expected.height) << "rows padded to 4 bytes, uncompressed";
}

INSTANTIATE_TEST_SUITE_P(Assets, BitmapAsset, testing::ValuesIn(bmpCases()),
                         [](const testing::TestParamInfo<BmpCase>& param) {
                           std::string name = fs::path(param.param.file).stem().string();
                           // Test names allow only letters, digits and underscores, so any other
                           // character of the stem becomes '_'.
                           std::replace_if(name.begin(), name.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) == 0; }, '_');
                           return name;
                         });

struct WavCase {
  std::string file;
  double shortestMs;
  double longestMs;
};

void PrintTo(const WavCase& wav, std::ostream* out) { *out << wav.file; }

class SoundAsset : public testing::TestWithParam<WavCase> {};

TEST_P(SoundAsset, IsMono16BitPcmOfTheRightLengthWithoutClicks) {
  const WavCase& expected = GetParam();
  const std::vector<std::uint8_t> bytes = readBytes(assetsDir / "sounds" / expected.file);
  // 44 bytes is a 16-byte fmt chunk followed directly by the data chunk, the only layout the
  // offsets below accept.
  ASSERT_GE(bytes.size(), 44u) << expected.file;
  EXPECT_EQ(tag(bytes, 0), "RIFF");
  // The RIFF size counts every byte after the first eight.
  EXPECT_EQ(u32(bytes, 4), bytes.size() - 8);
  EXPECT_EQ(tag(bytes, 8), "WAVE");
  EXPECT_EQ(tag(bytes, 12), "fmt ");
  EXPECT_EQ(u16(bytes, 20), 1u) << "PCM";
  EXPECT_EQ(u16(bytes, 22), 1u) << "mono";
  EXPECT_EQ(u32(bytes, 24), 22050u);
  EXPECT_EQ(u16(bytes, 34), 16u);
  ASSERT_EQ(tag(bytes, 36), "data");
  // Mono 16-bit means two bytes per sample; the next line requires the data chunk to fill the rest
  // of the file.
  const std::uint32_t samples = u32(bytes, 40) / 2;
  ASSERT_EQ(bytes.size(), 44 + 2 * std::size_t{samples});
  // For example, 4410 samples give 200 ms.
  const double durationMs = samples * 1000.0 / 22050.0;
  EXPECT_GE(durationMs, expected.shortestMs);
  EXPECT_LE(durationMs, expected.longestMs);

  auto sample = [&bytes](std::uint32_t i) { return static_cast<std::int16_t>(u16(bytes, 44 + 2 * std::size_t{i})); };
  int peak = 0;
  // Widening to int before std::abs keeps -32768 from overflowing.
  for (std::uint32_t i = 0; i < samples; ++i) peak = std::max(peak, std::abs(static_cast<int>(sample(i))));
  EXPECT_GE(peak, 16000) << "too quiet";
  EXPECT_LE(peak, 24000) << "louder than about -3 dBFS";
  // A first or last sample far from zero is an abrupt step the listener hears as a click.
  EXPECT_LE(std::abs(static_cast<int>(sample(0))), 300) << "click at the start";
  EXPECT_LE(std::abs(static_cast<int>(sample(samples - 1))), 300) << "click at the end";
}

INSTANTIATE_TEST_SUITE_P(Assets, SoundAsset,
                         testing::Values(WavCase{"Deal.wav", 250, 450}, WavCase{"CARD.WAV", 80, 150},
                                         WavCase{"Win.wav", 800, 1300}, WavCase{"HOLD.WAV", 50, 120},
                                         WavCase{"UNHOLD.WAV", 50, 120}, WavCase{"Coin.wav", 60, 199},
                                         WavCase{"Money.wav", 700, 1300}, WavCase{"Happy.wav", 700, 1300}),
                         [](const testing::TestParamInfo<WavCase>& param) {
                           return fs::path(param.param.file).stem().string();
                         });

TEST(AppIcon, IsASquareRgbaPngAtEachInstalledSize) {
  for (const std::uint32_t size : {48u, 64u, 128u, 256u}) {
    SCOPED_TRACE(size);
    const std::vector<std::uint8_t> bytes =
        readBytes(assetsDir / "icon" / ("drawpoker-" + std::to_string(size) + ".png"));
    // 33 bytes: the 8-byte signature, then IHDR's length and type (8), its 13 data bytes and its
    // 4-byte CRC.
    ASSERT_GE(bytes.size(), 33u);
    const std::vector<std::uint8_t> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_TRUE(std::equal(signature.begin(), signature.end(), bytes.begin()));
    EXPECT_EQ(tag(bytes, 12), "IHDR");
    // PNG stores integers big-endian, unlike BMP and WAV; width is at 16, height at 20, then depth
    // and colour type.
    auto bigEndian = [&bytes](std::size_t at) {
      return static_cast<std::uint32_t>(bytes[at] << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 | bytes[at + 3]);
    };
    EXPECT_EQ(bigEndian(16), size);
    EXPECT_EQ(bigEndian(20), size);
    EXPECT_EQ(bytes[24], 8) << "bit depth";
    EXPECT_EQ(bytes[25], 6) << "RGBA";
  }
}

// Relative, sorted paths let two trees compare as lists whatever order the directory iteration
// yields.
std::vector<fs::path> filesBelow(const fs::path& root) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), root));
  std::sort(files.begin(), files.end());
  return files;
}

TEST(AssetGenerator, ReproducesTheCommittedAssetsByteForByte) {
  const TemporaryFolder temporary;
  const fs::path output = temporary.Path() / "assets";
  // Both paths are quoted so that spaces survive the shell.
  const std::string command = std::string("\"") + DRAWPOKER_ASSETGEN + "\" \"" + output.string() + "\"";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  const std::vector<fs::path> committed = filesBelow(assetsDir);
  // The file lists must match exactly, with none extra and none missing, before the contents are
  // compared.
  EXPECT_EQ(filesBelow(output), committed);
  for (const fs::path& file : committed)
    EXPECT_TRUE(readBytes(output / file) == readBytes(assetsDir / file)) << file << " differs; run the assets target";
}

}  // namespace
