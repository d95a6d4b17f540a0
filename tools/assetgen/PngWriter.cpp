/*
 * Builds a PNG by hand. Rows of RGBA bytes, each led by a filter byte, are wrapped in a zlib
 * stream of uncompressed blocks, and each section is written as a chunk with its length and CRC.
 * The CRC table is built once, on first use.
 */
#include "PngWriter.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "ByteWriter.hpp"

namespace assetgen {

namespace {

std::array<std::uint32_t, 256> crcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1u) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

std::uint32_t crc32(const std::vector<std::uint8_t>& bytes) {
  static const std::array<std::uint32_t, 256> table = crcTable();
  std::uint32_t crc = 0xFFFFFFFFu;
  // Table-driven CRC-32, one byte per step, with the register inverted before and after.
  for (const std::uint8_t byte : bytes) crc = table[(crc ^ byte) & 0xFFu] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

std::uint32_t adler32(const std::vector<std::uint8_t>& bytes) {
  std::uint32_t low = 1;
  std::uint32_t high = 0;
  for (const std::uint8_t byte : bytes) {
    low = (low + byte) % 65521u;
    high = (high + low) % 65521u;
  }
  return (high << 16) | low;
}

// The CRC covers the type and the data but not the length, so type and data are gathered first.
void chunk(ByteWriter& out, std::string_view type, const std::vector<std::uint8_t>& data) {
  ByteWriter typed;
  typed.text(type);
  typed.append(data);
  out.u32be(static_cast<std::uint32_t>(data.size()));
  out.append(typed.bytes());
  out.u32be(crc32(typed.bytes()));
}

std::vector<std::uint8_t> scanlines(const Canvas& canvas) {
  ByteWriter raw;
  for (int y = 0; y < canvas.height(); ++y) {
    raw.u8(0);  // filter: none
    for (int x = 0; x < canvas.width(); ++x) {
      const std::uint32_t argb = canvas.argb8(x, y);
      raw.u8(argb >> 16);
      raw.u8(argb >> 8);
      raw.u8(argb);
      // Alpha moves from the top byte to the fourth place, giving R, G, B, A order.
      raw.u8(argb >> 24);
    }
  }
  return raw.bytes();
}

std::vector<std::uint8_t> zlibStored(const std::vector<std::uint8_t>& raw) {
  constexpr std::size_t maxBlock = 65535;
  ByteWriter out;
  out.u8(0x78);
  out.u8(0x01);
  std::size_t offset = 0;
  // A do-while, so empty input still emits one final empty block. Blocks hold at most 65535 bytes:
  // a 256-pixel icon has 256 rows of 1025 bytes, 262400 in all, which makes four full blocks and
  // one of 260.
  do {
    const std::size_t length = std::min(maxBlock, raw.size() - offset);
    const bool last = offset + length == raw.size();
    out.u8(last ? 1 : 0);
    out.u16le(static_cast<std::uint32_t>(length));
    // LEN and then its one's complement NLEN, both little-endian.
    out.u16le(static_cast<std::uint32_t>(~length & 0xFFFFu));
    out.append({raw.begin() + static_cast<std::ptrdiff_t>(offset),
                raw.begin() + static_cast<std::ptrdiff_t>(offset + length)});
    offset += length;
  } while (offset < raw.size());
  // The checksum covers the uncompressed bytes and is written big-endian.
  out.u32be(adler32(raw));
  return out.bytes();
}

}  // namespace

std::vector<std::uint8_t> encodePng(const Canvas& canvas) {
  ByteWriter header;
  header.u32be(static_cast<std::uint32_t>(canvas.width()));
  header.u32be(static_cast<std::uint32_t>(canvas.height()));
  header.u8(8);  // bit depth
  header.u8(6);  // colour type: RGBA
  header.u8(0);
  header.u8(0);
  header.u8(0);

  ByteWriter out;
  out.append({0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'});
  chunk(out, "IHDR", header.bytes());
  chunk(out, "IDAT", zlibStored(scanlines(canvas)));
  chunk(out, "IEND", {});
  return out.bytes();
}

}  // namespace assetgen
