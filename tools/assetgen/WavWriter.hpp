#pragma once

#include <cstdint>
#include <vector>

namespace assetgen {

inline constexpr int sampleRate = 22050;

// A RIFF WAV of 16-bit mono PCM at `sampleRate`; samples in -1..1 are clamped and rounded.
std::vector<std::uint8_t> encodeWav(const std::vector<double>& samples);

}  // namespace assetgen
