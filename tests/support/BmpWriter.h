/*
 * Encodes a Surface as the bytes of a BMP file. The output is a 14-byte file header, then a 12- or
 * 40-byte image header, then the palette, then the pixel rows. Each row is padded to a multiple of
 * 4 bytes. Rows go bottom-up unless top-down is asked for. Palettes hold the picture's distinct
 * colours in first-seen order. 8-bit pixels are one index per byte; 4-bit pixels pack two indices
 * a byte, the left pixel in the high nibble.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/Surface.h"

// Writes pictures as Windows bitmap files, for tests and benchmarks of the decoder.
namespace bmp_writer {

// Info40 is the 40-byte BITMAPINFOHEADER; Core12 is the 12-byte BITMAPCOREHEADER, whose fields are
// 16 bits wide and whose palette entries lack the reserved byte.
enum class HeaderForm { Info40, Core12 };

struct Format {
  HeaderForm header = HeaderForm::Info40;
  int bitsPerPixel = 8;  // 4 and 8 use a palette of the picture's colours; 24 is direct
  bool topDown = false;  // only the 40-byte header can say so
};

class ByteWriter {
 public:
  // Little-endian, low byte first, `size` bytes. For example, Add(0x4D42, 2) writes 0x42 then
  // 0x4D.
  void Add(std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes_.push_back(static_cast<std::byte>(value >> (8 * i)));
  }
  // BMP stores colours as blue, green, red. The 40-byte header's palette entries add a fourth,
  // zero byte.
  void AddColor(TColor color, bool withReserved) {
    Add(BlueOf(color), 1);
    Add(GreenOf(color), 1);
    Add(RedOf(color), 1);
    if (withReserved) Add(0, 1);
  }
  // Grows the buffer with zero bytes up to `size`; used to pad each row.
  void PadTo(std::size_t size) { bytes_.resize(size, std::byte{0}); }
  std::size_t Size() const { return bytes_.size(); }
  std::vector<std::byte> Take() { return std::move(bytes_); }

 private:
  std::vector<std::byte> bytes_;
};

// Linear search per pixel, keeping first-seen order. A picture with 17 colours at 4 bits throws,
// since only 16 indices fit.
inline std::vector<TColor> PaletteOf(const Surface& picture, int bitsPerPixel) {
  std::vector<TColor> palette;
  for (TColor c : picture.Pixels()) {
    if (std::ranges::find(palette, c) == palette.end()) palette.push_back(c);
  }
  if (palette.size() > (std::size_t{1} << bitsPerPixel)) throw std::invalid_argument("too many colours");
  return palette;
}

inline std::uint32_t IndexOf(const std::vector<TColor>& palette, TColor c) {
  return static_cast<std::uint32_t>(std::ranges::find(palette, c) - palette.begin());
}

inline void WriteRow(ByteWriter& out, const Surface& picture, int y, const Format& format,
                     const std::vector<TColor>& palette) {
  const std::size_t start = out.Size();
  for (int x = 0; x < picture.width; ++x) {
    const TColor c = picture.At(x, y);
    if (format.bitsPerPixel == 24) {
      out.AddColor(c, false);
    } else if (format.bitsPerPixel == 8) {
      out.Add(IndexOf(palette, c), 1);
    } else if (x % 2 == 0) {
      // On an odd width, the last byte's low nibble has no pixel and takes palette index 0.
      const TColor next = x + 1 < picture.width ? picture.At(x + 1, y) : palette.front();
      out.Add(IndexOf(palette, c) << 4 | IndexOf(palette, next), 1);
    }
  }
  // Bits per row are rounded up to whole 32-bit words. For example, width 5 at 4 bits is 20 bits,
  // so (20 + 31) / 32 * 4 = 4 bytes; width 5 at 24 bits is 120 bits, which gives 16 bytes.
  const auto rowBytes = static_cast<std::size_t>((picture.width * format.bitsPerPixel + 31) / 32 * 4);
  out.PadTo(start + rowBytes);
}

inline std::vector<std::byte> Write(const Surface& picture, const Format& format) {
  const bool core = format.header == HeaderForm::Core12;
  const std::vector<TColor> palette =
      format.bitsPerPixel <= 8 ? PaletteOf(picture, format.bitsPerPixel) : std::vector<TColor>{};
  const std::uint32_t headerSize = core ? 12 : 40;
  const auto paletteSize = static_cast<std::uint32_t>(palette.size() * (core ? 3 : 4));
  const auto rowBytes = static_cast<std::uint32_t>((picture.width * format.bitsPerPixel + 31) / 32 * 4);
  // The pixel data starts after the 14-byte file header, the image header and the palette.
  const std::uint32_t dataOffset = 14 + headerSize + paletteSize;
  const std::uint32_t imageSize = rowBytes * static_cast<std::uint32_t>(picture.height);

  ByteWriter out;
  out.Add(0x4D42, 2);  // "BM"
  out.Add(dataOffset + imageSize, 4);
  out.Add(0, 4);
  out.Add(dataOffset, 4);
  out.Add(headerSize, 4);
  const auto width = static_cast<std::uint32_t>(picture.width);
  // A negative height marks top-down rows. Negating before the cast stores it in two's complement.
  const auto height = static_cast<std::uint32_t>(format.topDown ? -picture.height : picture.height);
  const auto bits = static_cast<std::uint32_t>(format.bitsPerPixel);
  if (core) {
    out.Add(width, 2);
    out.Add(height, 2);
    out.Add(1, 2);
    out.Add(bits, 2);
  } else {
    // Width, height, one plane, bit count, compression 0 (uncompressed), image size, 2835 pixels
    // per metre each way, colours used, and 0 important colours.
    for (auto [value, size] : {std::pair{width, 4}, {height, 4}, {1u, 2}, {bits, 2}, {0u, 4},
                               {imageSize, 4}, {2835u, 4}, {2835u, 4},
                               {static_cast<std::uint32_t>(palette.size()), 4}, {0u, 4}}) {
      out.Add(value, size);
    }
  }
  for (TColor c : palette) out.AddColor(c, !core);
  for (int row = 0; row < picture.height; ++row) {
    // Bottom-up files store the picture's last row first.
    WriteRow(out, picture, format.topDown ? row : picture.height - 1 - row, format, palette);
  }
  return out.Take();
}

}  // namespace bmp_writer
