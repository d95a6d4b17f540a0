// Feeds arbitrary bytes to the WAV decoder, converted for a few device formats: a cue file is
// whatever lies in the current directory under the cue's name.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/WavFile.h"

namespace {

// The formats the audio device commonly opens with, and a many-channel one.
constexpr std::array<Backend::AudioFormat, 3> kDeviceFormats{{{48000, 2}, {22050, 1}, {44100, 6}}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  for (const Backend::AudioFormat& device : kDeviceFormats) {
    const std::vector<std::int16_t> samples = DecodeWav(bytes, device);
    // Whole frames only: the player queues them as they are.
    if (samples.size() % static_cast<std::size_t>(device.channels) != 0) __builtin_trap();
  }
  return 0;
}
