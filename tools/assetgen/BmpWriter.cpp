/*
 * Encodes images as BMP bytes: palette images of 4 or 8 bits a pixel with either header layout,
 * and 32-bit ARGB canvases with a version 4 header. Each encoder writes its headers into one
 * ByteWriter, then the palette or masks, then the rows from the bottom up, each padded to a
 * multiple of 4 bytes.
 */
#include "BmpWriter.hpp"

#include "ByteWriter.hpp"

namespace assetgen {

namespace {

constexpr std::uint32_t fileHeaderSize = 14;
constexpr std::uint32_t pixelsPerMetreAt96Dpi = 3780;

std::uint32_t rowBytes(int width, int bitsPerPixel) {
  const auto bits = static_cast<std::uint32_t>(width) * static_cast<std::uint32_t>(bitsPerPixel);
  // Width 5 at 4 bits is 20 bits, so (20 + 31) / 32 * 4 = 4 bytes; width 9 at 8 bits is 72 bits,
  // giving 12 bytes.
  return (bits + 31) / 32 * 4;
}

void writeRow(ByteWriter& out, const IndexedImage& image, int y, int bitsPerPixel) {
  const std::size_t start = static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width);
  std::uint32_t written = 0;
  // Steps 2 pixels a byte at 4 bits and 1 at 8; for an odd width at 4 bits, the last byte's low
  // nibble stays 0.
  for (int x = 0; x < image.width; x += 8 / bitsPerPixel) {
    // Indices are not masked, so at 4 bits each must fit in 4 bits.
    std::uint32_t byte = image.pixels[start + static_cast<std::size_t>(x)];
    if (bitsPerPixel == 4) {
      byte <<= 4;
      if (x + 1 < image.width) byte |= image.pixels[start + static_cast<std::size_t>(x) + 1];
    }
    out.u8(byte);
    ++written;
  }
  // Zero bytes bring the row up to its padded length.
  for (; written < rowBytes(image.width, bitsPerPixel); ++written) out.u8(0);
}

// What the 40-byte information header holds, which longer headers begin with.
struct InfoFields {
  int width = 0;
  int height = 0;
  int bitsPerPixel = 0;
  std::uint32_t compression = 0;
  std::uint32_t imageSize = 0;
  std::uint32_t colours = 0;
};

// The file header and the size of the information header that follows it.
void writeFileHeader(ByteWriter& out, std::uint32_t headerSize, std::uint32_t pixelOffset, std::uint32_t imageSize) {
  out.text("BM");
  // The total file size; the next field is reserved.
  out.u32le(pixelOffset + imageSize);
  out.u32le(0);
  out.u32le(pixelOffset);
  // The size field opens the information header, so both header layouts share this writer.
  out.u32le(headerSize);
}

// The file header and the first 40 bytes of the information header, whose size is given.
void writeHeaders(ByteWriter& out, std::uint32_t headerSize, std::uint32_t pixelOffset, const InfoFields& info) {
  writeFileHeader(out, headerSize, pixelOffset, info.imageSize);
  out.u32le(static_cast<std::uint32_t>(info.width));
  out.u32le(static_cast<std::uint32_t>(info.height));
  out.u16le(1);
  out.u16le(static_cast<std::uint32_t>(info.bitsPerPixel));
  out.u32le(info.compression);
  out.u32le(info.imageSize);
  out.u32le(pixelsPerMetreAt96Dpi);
  out.u32le(pixelsPerMetreAt96Dpi);
  // Colours used is the full palette size; the important-colours field after it is 0.
  out.u32le(info.colours);
  out.u32le(0);
}

}  // namespace

std::vector<std::uint8_t> encodeBmp(const IndexedImage& image, int bitsPerPixel, BmpHeader header) {
  // 16 entries at 4 bits and 256 at 8.
  const std::uint32_t colours = 1u << bitsPerPixel;
  const std::uint32_t headerSize = header == BmpHeader::Info ? 40 : 12;
  const std::uint32_t entrySize = header == BmpHeader::Info ? 4 : 3;
  // An Info header at 8 bits puts the pixels at 14 + 40 + 256 * 4 = 1078; a Core header at 4 bits
  // puts them at 14 + 12 + 16 * 3 = 74.
  const std::uint32_t pixelOffset = fileHeaderSize + headerSize + colours * entrySize;
  const std::uint32_t imageSize = rowBytes(image.width, bitsPerPixel) * static_cast<std::uint32_t>(image.height);

  ByteWriter out;
  if (header == BmpHeader::Info) {
    // Compression 0 means uncompressed.
    writeHeaders(out, headerSize, pixelOffset, {image.width, image.height, bitsPerPixel, 0, imageSize, colours});
  } else {
    writeFileHeader(out, headerSize, pixelOffset, imageSize);
    // The core header's fields are 16 bits wide.
    out.u16le(static_cast<std::uint32_t>(image.width));
    out.u16le(static_cast<std::uint32_t>(image.height));
    out.u16le(1);
    out.u16le(static_cast<std::uint32_t>(bitsPerPixel));
  }
  for (std::uint32_t i = 0; i < colours; ++i) {
    // Entries past the end of the palette are written as 0; each entry goes out blue, green, red.
    const std::uint32_t entry = i < image.palette.size() ? image.palette[i] : 0;
    out.u8(entry);
    out.u8(entry >> 8);
    out.u8(entry >> 16);
    // Only Info entries carry a fourth, zero byte.
    if (entrySize == 4) out.u8(0);
  }
  for (int y = image.height - 1; y >= 0; --y) writeRow(out, image, y, bitsPerPixel);
  return out.bytes();
}

std::vector<std::uint8_t> encodeArgbBmp(const Canvas& canvas) {
  constexpr std::uint32_t headerSize = 108;  // BITMAPV4HEADER
  // Compression 3 means bit fields: the masks follow the 40 bytes.
  constexpr std::uint32_t bitFields = 3;
  constexpr std::uint32_t srgb = 0x73524742;  // 'sRGB'
  constexpr std::uint32_t unusedColourSpaceBytes = 36 + 12;  // end points and gammas
  const std::uint32_t pixelOffset = fileHeaderSize + headerSize;
  // At 4 bytes a pixel every row is already a multiple of 4 bytes, so no padding is written; the
  // pixels start at 14 + 108 = 122.
  const std::uint32_t imageSize = 4 * static_cast<std::uint32_t>(canvas.width()) * static_cast<std::uint32_t>(canvas.height());

  ByteWriter out;
  writeHeaders(out, headerSize, pixelOffset, {canvas.width(), canvas.height(), 32, bitFields, imageSize, 0});
  // Each pixel word holds red in bits 16-23, green in bits 8-15, blue in bits 0-7 and alpha in
  // bits 24-31.
  for (const std::uint32_t mask : {0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0xFF000000u}) out.u32le(mask);
  out.u32le(srgb);
  // The end points and gammas fill the rest of the 108 bytes with zeros.
  for (std::uint32_t i = 0; i < unusedColourSpaceBytes; ++i) out.u8(0);
  for (int y = canvas.height() - 1; y >= 0; --y)
    for (int x = 0; x < canvas.width(); ++x) out.u32le(canvas.argb8(x, y));
  return out.bytes();
}

}  // namespace assetgen
