#include "platform/WavFile.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <string_view>

namespace {

using WavBuffer = std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)>;

constexpr int kMaxChannels = 8;

std::uint32_t ReadLittleEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return std::uint32_t{bytes[at]} | std::uint32_t{bytes[at + 1]} << 8 |
         std::uint32_t{bytes[at + 2]} << 16 | std::uint32_t{bytes[at + 3]} << 24;
}

bool HasTag(std::span<const std::uint8_t> bytes, std::size_t at, std::string_view tag) {
  return std::equal(tag.begin(), tag.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at),
                    [](char t, std::uint8_t b) { return static_cast<std::uint8_t>(t) == b; });
}

// A RIFF WAVE with a real audio rate whose first data chunk lies wholly inside `bytes`, all
// checked before SDL sees the file. SDL allocates the size a data chunk claims before reading
// it, so a few bytes claiming 4 GiB must not reach it; its converter asks calloc for a negative
// size at rates just under 4,194,304 Hz; and a rate of 1 Hz would make seconds of sound, each
// card's pause, out of a few bytes.
bool IsPlayableRiffWave(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 12 || !HasTag(bytes, 0, "RIFF") || !HasTag(bytes, 8, "WAVE")) return false;
  bool realRate = false;   // SDL takes the first fmt chunk, which must come before the data
  bool formatSeen = false;
  std::size_t chunk = 12;  // chunks follow one another, each padded to an even length
  while (bytes.size() - chunk >= 8) {
    const std::size_t length = ReadLittleEndian32(bytes, chunk + 4);
    const std::size_t dataStart = chunk + 8;
    if (HasTag(bytes, chunk, "data")) return realRate && length <= bytes.size() - dataStart;
    if (length + (length & 1U) > bytes.size() - dataStart) return false;
    if (!formatSeen && HasTag(bytes, chunk, "fmt ")) {
      formatSeen = true;
      // The rate follows the 2-byte format tag and the 2-byte channel count.
      const std::uint32_t rate = length >= 8 ? ReadLittleEndian32(bytes, dataStart + 4) : 0;
      realRate = rate >= kMinWavSampleRate && rate <= kMaxWavSampleRate;
    }
    chunk = dataStart + length + (length & 1U);
  }
  return false;
}

bool IsUsable(Backend::AudioFormat device) {
  return device.sampleRate > 0 && device.channels > 0 && device.channels <= kMaxChannels;
}

// SDL_AudioCVT converts a whole buffer in place, resampling included, to the exact length.
// (SDL_AudioStream of SDL 2.26 drops the last 512 source frames of a resampled sound.)
std::vector<std::int16_t> Convert(std::span<const Uint8> pcm, const SDL_AudioSpec& from,
                                  Backend::AudioFormat to) {
  const std::size_t frameBytes = SDL_AUDIO_BITSIZE(from.format) / 8U * from.channels;
  if (frameBytes == 0) return {};
  const std::size_t wholeFrameBytes = pcm.size() - pcm.size() % frameBytes;
  SDL_AudioCVT cvt{};
  if (wholeFrameBytes == 0 ||
      SDL_BuildAudioCVT(&cvt, from.format, from.channels, from.freq, AUDIO_S16SYS,
                        static_cast<Uint8>(to.channels), to.sampleRate) < 0) {
    return {};
  }
  // The conversion works in a buffer len_mult times the source; that bounds the memory.
  const std::size_t workBytes = wholeFrameBytes * static_cast<std::size_t>(cvt.len_mult);
  if (cvt.len_mult <= 0 || workBytes > kMaxConvertedSamples * sizeof(std::int16_t)) return {};

  std::vector<std::int16_t> samples((workBytes + 1) / sizeof(std::int16_t));
  std::memcpy(samples.data(), pcm.data(), wholeFrameBytes);
  cvt.buf = reinterpret_cast<Uint8*>(samples.data());
  cvt.len = static_cast<int>(wholeFrameBytes);
  if (SDL_ConvertAudio(&cvt) != 0) return {};
  samples.resize(static_cast<std::size_t>(cvt.len_cvt) / sizeof(std::int16_t));
  return samples;
}

}  // namespace

std::vector<std::int16_t> DecodeWav(std::span<const std::uint8_t> bytes,
                                    Backend::AudioFormat device) {
  if (bytes.size() > kMaxWavFileBytes || !IsUsable(device) || !IsPlayableRiffWave(bytes)) {
    return {};
  }
  SDL_AudioSpec fileFormat{};
  Uint8* decoded = nullptr;
  Uint32 decodedBytes = 0;
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (source == nullptr || SDL_LoadWAV_RW(source, 1, &fileFormat, &decoded, &decodedBytes) == nullptr) {
    return {};
  }
  const WavBuffer owned(decoded, &SDL_FreeWAV);
  if (decodedBytes > INT_MAX) return {};
  return Convert({decoded, decodedBytes}, fileFormat, device);
}
