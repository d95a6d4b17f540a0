/*
 * Writes samples as a WAV with a 44-byte header: the RIFF size, a 16-byte fmt chunk, then the data
 * chunk.
 */
#include "WavWriter.hpp"

#include <algorithm>
#include <cmath>

#include "ByteWriter.hpp"

namespace assetgen {

std::vector<std::uint8_t> encodeWav(const std::vector<double>& samples) {
  constexpr std::uint32_t bytesPerSample = 2;
  const auto dataSize = static_cast<std::uint32_t>(samples.size()) * bytesPerSample;
  ByteWriter out;
  out.text("RIFF");
  out.u32le(36 + dataSize);
  out.text("WAVEfmt ");
  out.u32le(16);
  out.u16le(1);  // PCM
  out.u16le(1);  // mono
  out.u32le(sampleRate);
  out.u32le(sampleRate * bytesPerSample);
  out.u16le(bytesPerSample);
  out.u16le(16);
  out.text("data");
  out.u32le(dataSize);
  for (const double sample : samples) {
    // Each sample is clamped to -1..1, scaled by 32767 and rounded. The casts through int16 and
    // uint16 keep the two's-complement bit pattern.
    const long value = std::lround(std::clamp(sample, -1.0, 1.0) * 32767.0);
    out.u16le(static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(value))));
  }
  return out.bytes();
}

}  // namespace assetgen
