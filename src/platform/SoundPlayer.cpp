#include "platform/SoundPlayer.h"

#include <utility>

#include "platform/WavFile.h"

TSoundPlayer::TSoundPlayer(Backend& backend, DataFiles files)
    : backend_(backend), files_(std::move(files)) {}

void TSoundPlayer::Play(std::string_view fileName, bool wait) {
  if (ending_ || !Start(fileName)) return;
  if (wait) ending_ = !backend_.WaitForAudio();
}

bool TSoundPlayer::Start(std::string_view fileName) {
  const std::vector<std::int16_t> samples = Load(fileName);
  if (samples.empty()) return false;
  backend_.PlayAudio(fileName, samples);
  return true;
}

std::optional<Backend::AudioFormat> TSoundPlayer::Device() {
  if (!deviceOpened_) {
    device_ = backend_.OpenAudio();
    deviceOpened_ = true;
  }
  return device_;
}

std::vector<std::int16_t> TSoundPlayer::Load(std::string_view fileName) {
  const std::optional<Backend::AudioFormat> device = Device();
  if (!device) return {};
  const std::optional<std::filesystem::path> path = files_.Find(fileName);
  if (!path) return {};
  const std::optional<std::vector<std::uint8_t>> bytes = ReadFileUpTo(*path, kMaxWavFileBytes);
  if (!bytes) return {};
  return DecodeWav(*bytes, *device);
}
