/*
 * Plays a named WAV file by loading it through DataFiles, decoding it to the device format and
 * handing the samples to the AudioDevice. Play calls Start, Start calls Load, and Load calls
 * Device, which opens the audio device lazily on the first call.
 */
#include "platform/SoundPlayer.h"

#include <utility>

#include "platform/WavFile.h"

TSoundPlayer::TSoundPlayer(AudioDevice& audio, DataFiles files)
    : audio_(audio), files_(std::move(files)) {}

void TSoundPlayer::Play(std::string_view fileName, bool wait) {
  if (ending_ || !Start(fileName)) return;
  // A failed wait sets ending_, which makes every later Play return at once.
  if (wait) ending_ = !audio_.WaitForAudio();
}

bool TSoundPlayer::Start(std::string_view fileName) {
  const std::vector<std::int16_t> samples = Load(fileName);
  if (samples.empty()) return false;
  audio_.PlayAudio(fileName, samples);
  return true;
}

std::optional<AudioDevice::AudioFormat> TSoundPlayer::Device() {
  if (!deviceOpened_) {
    device_ = audio_.OpenAudio();
    // The flag is set even when the open fails, so a failed open is never retried.
    deviceOpened_ = true;
  }
  return device_;
}

std::vector<std::int16_t> TSoundPlayer::Load(std::string_view fileName) {
  const std::optional<AudioDevice::AudioFormat> device = Device();
  if (!device) return {};
  const std::optional<std::filesystem::path> path = files_.Find(fileName);
  if (!path) return {};
  // The read is capped at kMaxWavFileBytes; when ReadFileUpTo yields nothing, nothing plays.
  const std::optional<std::vector<std::uint8_t>> bytes = ReadFileUpTo(*path, kMaxWavFileBytes);
  if (!bytes) return {};
  return DecodeWav(*bytes, *device);
}
