#pragma once

#include <cstdint>
#include <string>

// Writes PCM WAV files for tests and benchmarks of the sound service.
struct WavFormat {
  int bits = 16;
  int channels = 1;
  int rate = 44100;
  int frames = 4410;
};

inline void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A PCM WAV holding a constant level per channel: +half scale on the first channel and
// -half scale on the second, so format and channel mix-ups show in the converted samples.
inline std::string MakeWav(const WavFormat& format) {
  const int blockAlign = format.channels * format.bits / 8;
  const auto dataBytes = static_cast<std::uint32_t>(format.frames * blockAlign);
  std::string wav = "RIFF";
  PutLittleEndian(wav, 36 + dataBytes, 4);
  wav += "WAVEfmt ";
  PutLittleEndian(wav, 16, 4);
  PutLittleEndian(wav, 1, 2);  // PCM
  PutLittleEndian(wav, static_cast<std::uint32_t>(format.channels), 2);
  PutLittleEndian(wav, static_cast<std::uint32_t>(format.rate), 4);
  PutLittleEndian(wav, static_cast<std::uint32_t>(format.rate * blockAlign), 4);
  PutLittleEndian(wav, static_cast<std::uint32_t>(blockAlign), 2);
  PutLittleEndian(wav, static_cast<std::uint32_t>(format.bits), 2);
  wav += "data";
  PutLittleEndian(wav, dataBytes, 4);
  for (int frame = 0; frame < format.frames; ++frame) {
    for (int channel = 0; channel < format.channels; ++channel) {
      const bool positive = channel == 0;
      if (format.bits == 8) {
        wav.push_back(static_cast<char>(positive ? 192 : 64));
      } else {
        PutLittleEndian(wav, positive ? 16384U : static_cast<std::uint16_t>(-16384), 2);
      }
    }
  }
  return wav;
}
