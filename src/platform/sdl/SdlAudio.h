#pragma once
#ifndef DRAWPOKER_LAYER_PLATFORM_SDL
#error "platform/sdl/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include <SDL_audio.h>

#include "platform/Backend.h"

// The default audio device fed through SDL's queue: playing replaces what is queued, so a
// new sound cuts off the old one at once.
class SdlAudio {
 public:
  SdlAudio() = default;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;
  ~SdlAudio();

  // Opens the device on first use; nothing when there is none.
  std::optional<Backend::AudioFormat> Open();
  void Play(std::span<const std::int16_t> samples);
  // Returns true once the queue has drained and the device has played its last buffer, or at
  // the latest a little after the sound's own duration, so a stalled device cannot hang the
  // caller. Asks `interrupted` every few milliseconds and returns false as soon as it says so.
  bool Wait(const std::function<bool()>& interrupted);

 private:
  bool OpenDevice(int allowedChanges);
  Uint64 Duration(std::size_t sampleCount) const;
  Uint64 BufferDuration() const;

  bool subsystemStarted_ = false;
  SDL_AudioDeviceID device_ = 0;
  SDL_AudioSpec obtained_{};
  Uint64 playingUntil_ = 0;  // SDL_GetTicks64 by which the last sound must have ended
};
