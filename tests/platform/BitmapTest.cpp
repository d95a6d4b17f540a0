/*
 * Round-trips a patterned picture through BMP bytes written in several header forms, depths and
 * row orders, and checks what each of two readers makes of them. DecodeBmp must return the same
 * Surface for every case. ReadIndexedBmp must accept only 8-bit pictures with the 40-byte header,
 * and its result, once wrapped in a TBitmap, must give the same pixels. The remaining tests give
 * both readers bytes that are no picture, every truncation, header fields overwritten with
 * impossible values and randomly damaged files, and require a refusal or at least a normal return.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/BmpDecoder.h"
#include "support/BmpWriter.h"

namespace {

using bmp_writer::Format;
using bmp_writer::HeaderForm;

// Distinct corners show orientation and mirroring; the inside varies along both axes.
Surface Pattern(int width, int height) {
  // The inside colour is kInside[(x + 2y) % 4], so (1, 0) is clNavy and (1, 1) is RGB(10, 200,
  // 30), and each row starts two colours on from the one above. The four corners are set last,
  // each to a colour no other pixel has, so any flip or mirror changes a corner.
  constexpr TColor kInside[] = {clGray, clNavy, clAqua, RGB(10, 200, 30)};
  Surface picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) picture.At(x, y) = kInside[(x + 2 * y) % 4];
  }
  picture.At(0, 0) = clRed;
  picture.At(width - 1, 0) = clYellow;
  picture.At(0, height - 1) = clBlue;
  picture.At(width - 1, height - 1) = clWhite;
  return picture;
}

struct DecodeCase {
  std::string name;
  Format format;
  int width;
  int height;
  // gtest calls this PrintTo when it prints a parameter, so failures show the case name.
  friend void PrintTo(const DecodeCase& c, std::ostream* out) { *out << c.name; }
};

class BmpDecodeTest : public testing::TestWithParam<DecodeCase> {};

// Both readers: the decoder, and the in-place reader of uncompressed 8-bit pictures with the
// 40-byte header, which reads nothing else.
TEST_P(BmpDecodeTest, ReproducesEveryPixel) {
  const DecodeCase& c = GetParam();
  const Surface picture = Pattern(c.width, c.height);
  const std::vector<std::byte> bytes = bmp_writer::Write(picture, c.format);
  const std::optional<IndexedPixels> inPlace = ReadIndexedBmp(bytes);
  // The in-place reader must accept exactly the 8-bit cases with the 40-byte header and refuse the
  // 4-bit, 24-bit and 12-byte-header ones.
  ASSERT_EQ(inPlace.has_value(), c.format.header == HeaderForm::Info40 && c.format.bitsPerPixel == 8);
  if (inPlace) {
    EXPECT_EQ(TBitmap(*inPlace).ToSurface(), picture);
  }

  const std::optional<Surface> decoded = DecodeBmp(bytes);
  ASSERT_TRUE(decoded.has_value());
  ASSERT_EQ(decoded->width, c.width);
  ASSERT_EQ(decoded->height, c.height);
  // The corners are checked first so that an upside-down or mirrored result fails with a pointed
  // message before the whole comparison.
  EXPECT_EQ(decoded->At(0, 0), clRed);
  EXPECT_EQ(decoded->At(c.width - 1, 0), clYellow);
  EXPECT_EQ(decoded->At(0, c.height - 1), clBlue);
  EXPECT_EQ(decoded->At(c.width - 1, c.height - 1), clWhite);
  EXPECT_EQ(*decoded, picture);
}

// Odd widths leave padding at the end of every row in each depth.
INSTANTIATE_TEST_SUITE_P(
    HeaderFormsAndDepths, BmpDecodeTest,
    testing::Values(DecodeCase{"Info8", {HeaderForm::Info40, 8}, 139, 194},
                    DecodeCase{"Info8OddWidth", {HeaderForm::Info40, 8}, 5, 3},
                    DecodeCase{"Info4", {HeaderForm::Info40, 4}, 71, 96},
                    DecodeCase{"Info4OddWidth", {HeaderForm::Info40, 4}, 7, 4},
                    DecodeCase{"Core8", {HeaderForm::Core12, 8}, 5, 3},
                    DecodeCase{"Core4", {HeaderForm::Core12, 4}, 71, 96},
                    DecodeCase{"Core4OddWidth", {HeaderForm::Core12, 4}, 3, 5},
                    DecodeCase{"Info24", {HeaderForm::Info40, 24}, 6, 4},
                    DecodeCase{"Info24OddWidth", {HeaderForm::Info40, 24}, 5, 3},
                    DecodeCase{"Info24TopDown", {HeaderForm::Info40, 24, true}, 5, 3},
                    DecodeCase{"Info8TopDown", {HeaderForm::Info40, 8, true}, 7, 2}),
    [](const testing::TestParamInfo<DecodeCase>& param) { return param.param.name; });

// One byte per character, with no terminator added.
std::vector<std::byte> Bytes(std::string_view text) {
  std::vector<std::byte> bytes;
  for (char c : text) bytes.push_back(static_cast<std::byte>(c));
  return bytes;
}

// Writes the value least significant byte first, as BMP stores its fields: 30000 is 0x7530, so the
// offset gets 0x30, 0x75, 0, 0.
void Put32(std::vector<std::byte>& bytes, std::size_t offset, std::uint32_t value) {
  for (std::size_t i = 0; i < 4; ++i) bytes[offset + i] = static_cast<std::byte>(value >> (8 * i));
}

// A 5 by 3 picture in the writer's default format; the odd width gives each row padding.
std::vector<std::byte> SmallPicture() { return bmp_writer::Write(Pattern(5, 3), {}); }

// Whether either reader takes the bytes for a picture.
bool EitherReads(std::span<const std::byte> bytes) {
  return DecodeBmp(bytes).has_value() || ReadIndexedBmp(bytes).has_value();
}

TEST(BmpDecodeRejects, BytesThatAreNoPicture) {
  // An empty span, the magic alone, the start of another format, and a whole picture whose first
  // byte no longer matches the magic.
  EXPECT_FALSE(EitherReads({}));
  EXPECT_FALSE(EitherReads(Bytes("BM")));
  EXPECT_FALSE(EitherReads(Bytes("GIF89a, a picture of another kind entirely........")));
  std::vector<std::byte> wrongMagic = SmallPicture();
  wrongMagic[0] = std::byte{'X'};
  EXPECT_FALSE(EitherReads(wrongMagic));
}

TEST(BmpDecodeRejects, EveryTruncation) {
  const std::vector<std::byte> whole = SmallPicture();
  // Every prefix from 0 bytes up to one byte short of the whole must be refused by both readers.
  for (std::size_t size = 0; size < whole.size(); ++size) {
    EXPECT_FALSE(EitherReads(std::span(whole).first(size))) << "first " << size << " bytes";
  }
}

TEST(BmpDecodeRejects, HeadersThatLie) {
  // Each case copies the good picture and overwrites one 32-bit field. In the 40-byte header,
  // offset 18 holds the width, 22 the height and 46 the number of palette colours used.
  const auto withField = [](std::size_t offset, std::uint32_t value) {
    std::vector<std::byte> bytes = SmallPicture();
    Put32(bytes, offset, value);
    return bytes;
  };
  EXPECT_FALSE(EitherReads(withField(18, 30000))) << "wider than the bytes hold";
  EXPECT_FALSE(EitherReads(withField(22, 0x7FFFFFFF))) << "huge height";
  EXPECT_FALSE(EitherReads(withField(22, 0x80000000))) << "most negative height";
  EXPECT_FALSE(EitherReads(withField(18, 0))) << "no width";
  EXPECT_FALSE(EitherReads(withField(18, static_cast<std::uint32_t>(-5)))) << "negative width";
  EXPECT_FALSE(EitherReads(withField(46, 2))) << "pixels beyond a palette of two colours";
}

// Whatever a damaged file holds, decoding returns normally; what it returns is not checked.
TEST(BmpDecodeRejects, SurvivesRandomDamage) {
  const std::vector<std::byte> whole = bmp_writer::Write(Pattern(9, 7), {HeaderForm::Info40, 4});
  // The fixed seed makes each run damage the same bytes. A round changes 1 to 4 bytes, as 1 +
  // round % 4 cycles through them.
  std::mt19937 random(12345);
  std::uniform_int_distribution<std::size_t> position(0, whole.size() - 1);
  std::uniform_int_distribution<int> value(0, 255);
  for (int round = 0; round < 3000; ++round) {
    std::vector<std::byte> damaged = whole;
    for (int i = 0; i < 1 + round % 4; ++i) damaged[position(random)] = static_cast<std::byte>(value(random));
    if (const std::optional<Surface> decoded = DecodeBmp(damaged)) {
      // A picture the decoder does return must have at least one pixel. Beyond that, the test
      // needs only that every call returns.
      EXPECT_FALSE(decoded->Empty());
    }
  }
}

// The in-place reader never takes a damaged file that the decoder would refuse or read in
// other colours.
TEST(BmpReadInPlace, AgreesWithTheDecoderOnDamagedFiles) {
  const std::vector<std::byte> whole = bmp_writer::Write(Pattern(9, 7), {});
  std::mt19937 random(54321);
  std::uniform_int_distribution<std::size_t> position(0, whole.size() - 1);
  std::uniform_int_distribution<int> value(0, 255);
  int readInPlace = 0;
  for (int round = 0; round < 3000; ++round) {
    std::vector<std::byte> damaged = whole;
    for (int i = 0; i < 1 + round % 4; ++i) damaged[position(random)] = static_cast<std::byte>(value(random));
    const std::optional<IndexedPixels> inPlace = ReadIndexedBmp(damaged);
    // Rounds the in-place reader refuses are skipped; any it accepts must also decode, to the same
    // colours.
    if (!inPlace) continue;
    ++readInPlace;
    const std::optional<Surface> decoded = DecodeBmp(damaged);
    ASSERT_TRUE(decoded.has_value()) << "round " << round;
    ASSERT_EQ(TBitmap(*inPlace).ToSurface(), *decoded) << "round " << round;
  }
  // Fails if every round was refused, which would otherwise let the test pass without comparing
  // anything.
  EXPECT_GT(readInPlace, 0) << "the damage left no picture to compare";
}

}  // namespace
