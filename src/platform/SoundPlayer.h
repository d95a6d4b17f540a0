#pragma once
#ifndef DRAWPOKER_LAYER_PLATFORM
#error "platform/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/Backend.h"
#include "platform/DataFiles.h"

// Plays WAV files by bare file name: the layer's simple sound service behind the game's cues.
// A new sound cuts off the one playing. Anything that keeps a file from playing (no audio
// device, a missing, unreadable, malformed or oversized file) is silent and changes nothing,
// not even the sound that is playing.
class TSoundPlayer {
 public:
  explicit TSoundPlayer(AudioDevice& audio, DataFiles files = DataFiles::Standard());

  // Starts the sound; with `wait` returns only when it has been heard to its end, and at
  // once when nothing could be played. Once a wait has been cut short by a request to end the
  // program, nothing more is played: the handler that is dealing finishes at once, and the
  // loop then ends the program.
  void Play(std::string_view fileName, bool wait);

 private:
  // Starts the file playing; false when there is nothing to play. Its samples are freed before
  // any wait (the device keeps its own copy): freeing tens of megabytes takes milliseconds.
  bool Start(std::string_view fileName);
  // The device format; the device is opened at the first cue, and a failure is final.
  std::optional<AudioDevice::AudioFormat> Device();
  // The file's samples in the device format; empty when there is nothing to play.
  std::vector<std::int16_t> Load(std::string_view fileName);

  AudioDevice& audio_;
  DataFiles files_;
  bool deviceOpened_ = false;
  std::optional<AudioDevice::AudioFormat> device_;
  bool ending_ = false;
};
