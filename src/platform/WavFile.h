#pragma once
#ifndef DRAWPOKER_LAYER_PLATFORM
#error "platform/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/Backend.h"

// Largest WAV file a cue may be; anything larger is not played, so that a stray file can
// never pull a huge amount of memory in. The cues themselves are a few kilobytes.
inline constexpr std::size_t kMaxWavFileBytes = std::size_t{16} << 20;

// Largest conversion, in samples (64 MiB, minutes of audio): a small file at a very low
// sample rate must not be resampled into gigabytes either.
inline constexpr std::size_t kMaxConvertedSamples = std::size_t{32} << 20;

// The sample rates of real audio; a file claiming any other rate is not played.
inline constexpr std::uint32_t kMinWavSampleRate = 4000;
inline constexpr std::uint32_t kMaxWavSampleRate = 384000;

// Decodes the RIFF WAV file held in `bytes` and converts it to signed 16-bit samples in the
// `device` format, interleaved by channel. Empty when the bytes are not a playable RIFF WAV,
// when its rate is outside the range above, when its samples are cut short (a file copied in
// part is not a cue), or when either size limit above is exceeded. Reads nothing but `bytes`,
// so it can be fed arbitrary input.
std::vector<std::int16_t> DecodeWav(std::span<const std::uint8_t> bytes,
                                    Backend::AudioFormat device);
