#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>

namespace {

constexpr int kPreferredRate = 44100;
constexpr int kPreferredChannels = 2;
constexpr Uint16 kBufferFrames = 1024;  // about 23 ms at 44.1 kHz: cues start promptly
constexpr Uint64 kWaitMargin = 250;     // ms beyond a sound's duration before giving up on it
constexpr Uint32 kPollInterval = 4;     // ms between looks at the queue while waiting

// Without a sound card ALSA, which SDL's audio driver loads, reports the fact on stderr line
// after line through its error handler. A game without a sound card is simply silent, so the
// handler is replaced by one that says nothing. The library stays loaded: SDL uses it.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void SilenceAlsaErrors() {
  using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetErrorHandler = int (*)(ErrorHandler);
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
  if (alsa == nullptr) return;
  const auto setHandler = reinterpret_cast<SetErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
  if (setHandler != nullptr) setHandler(IgnoreAlsaError);
}

}  // namespace

SdlAudio::~SdlAudio() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<Backend::AudioFormat> SdlAudio::Open() {
  if (device_ == 0) {
    if (!subsystemStarted_) {
      SilenceAlsaErrors();
      subsystemStarted_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    }
    if (!subsystemStarted_) return std::nullopt;
    // A mono or stereo device keeps its own layout; a wider one is fed stereo, which SDL converts.
    const bool opened =
        OpenDevice(SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) &&
        (obtained_.channels <= 2 || OpenDevice(SDL_AUDIO_ALLOW_FREQUENCY_CHANGE));
    if (!opened) {
      // Without a device the subsystem would only keep a thread polling for one.
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      subsystemStarted_ = false;
      return std::nullopt;
    }
  }
  return Backend::AudioFormat{obtained_.freq, obtained_.channels};
}

bool SdlAudio::OpenDevice(int allowedChanges) {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  SDL_AudioSpec desired{};
  desired.freq = kPreferredRate;
  desired.format = AUDIO_S16SYS;
  desired.channels = kPreferredChannels;
  desired.samples = kBufferFrames;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &desired, &obtained_, allowedChanges);
  return device_ != 0;
}

void SdlAudio::Play(std::span<const std::int16_t> samples) {
  if (device_ == 0) return;
  SDL_ClearQueuedAudio(device_);
  SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size_bytes()));
  SDL_PauseAudioDevice(device_, 0);
  playingUntil_ = SDL_GetTicks64() + Duration(samples.size()) + BufferDuration();
}

bool SdlAudio::Wait(const std::function<bool()>& interrupted) {
  if (device_ == 0) return true;
  const Uint64 deadline = playingUntil_ + kWaitMargin;
  const auto stillPlaying = [this] {
    return SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_PLAYING;
  };
  // Sleeps a poll interval at most, and never past `until`; false when interrupted.
  const auto pause = [&](Uint64 until) {
    if (interrupted()) return false;
    const Uint64 now = SDL_GetTicks64();
    if (now < until) SDL_Delay(static_cast<Uint32>(std::min<Uint64>(kPollInterval, until - now)));
    return true;
  };
  while (SDL_GetQueuedAudioSize(device_) > 0 && stillPlaying() && SDL_GetTicks64() < deadline)
    if (!pause(deadline)) return false;
  // The queue is empty once the device has taken its last buffer, which still has to play.
  const Uint64 lastBufferPlayed = std::min(SDL_GetTicks64() + BufferDuration(), deadline);
  while (stillPlaying() && SDL_GetTicks64() < lastBufferPlayed)
    if (!pause(lastBufferPlayed)) return false;
  return true;
}

Uint64 SdlAudio::Duration(std::size_t sampleCount) const {
  const auto samplesPerSecond = static_cast<Uint64>(obtained_.freq) * obtained_.channels;
  return samplesPerSecond == 0 ? 0 : sampleCount * 1000 / samplesPerSecond;
}

Uint64 SdlAudio::BufferDuration() const {
  return obtained_.freq == 0 ? 0 : Uint64{obtained_.samples} * 1000 / static_cast<Uint64>(obtained_.freq);
}
