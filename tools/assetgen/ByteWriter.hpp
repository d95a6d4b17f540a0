/*
 * Collects bytes in one growing vector. Every field writer is built on u8, which keeps only the
 * low 8 bits of its argument, so values too wide for a field are cut, never rejected.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace assetgen {

// Appends little- and big-endian fields to a byte buffer.
class ByteWriter {
 public:
  void u8(std::uint32_t value) { bytes_.push_back(static_cast<std::uint8_t>(value & 0xFFu)); }
  void u16le(std::uint32_t value) {
    u8(value);
    u8(value >> 8);
  }
  // u32le(0x11223344) writes 44 33 22 11, while u32be writes 11 22 33 44.
  void u32le(std::uint32_t value) {
    u16le(value);
    u16le(value >> 16);
  }
  void u32be(std::uint32_t value) {
    u8(value >> 24);
    u8(value >> 16);
    u8(value >> 8);
    u8(value);
  }
  // Writes the characters only, with no terminator.
  void text(std::string_view characters) {
    for (const char c : characters) u8(static_cast<std::uint8_t>(c));
  }
  void append(const std::vector<std::uint8_t>& more) {
    for (const std::uint8_t byte : more) bytes_.push_back(byte);
  }
  std::size_t size() const { return bytes_.size(); }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace assetgen
