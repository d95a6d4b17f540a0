/*
 * Builds each cue sound by mixing timed layers from the Synth primitives into a buffer that grows
 * as needed. Some cues are then trimmed to a fixed length, and every cue ends with finish.
 * writeSounds encodes each cue as a WAV file under sounds/. Noise-based cues seed their own Random
 * with a constant.
 */
#include "Sounds.hpp"

#include <cmath>

#include "Synth.hpp"
#include "WavWriter.hpp"

namespace assetgen {

namespace {

constexpr double noteC5 = 523.25;
constexpr double noteE5 = 659.26;
constexpr double noteG5 = 783.99;
constexpr double noteC6 = 1046.50;

// A single card snapping: bright filtered noise over a soft low knock.
Samples snap(Random& random, double centre, double seconds) {
  Samples crack = Biquad::bandPass(centre, 0.9).run(whiteNoise(random, seconds));
  // Example: for 0.03 s the noise rises to its peak at 0.8 ms and then decays with a time constant
  // of about 4.3 ms.
  Samples sound = shapeBurst(crack, 0.0008, seconds / 7.0);
  mixInto(sound, tone(170.0, {{1.0, 1.0, 0.012}}, seconds, 0.001), 0.0, 0.35);
  return sound;
}

// A riffle shuffle: a run of quick card snaps, then the deck squared with a thump.
Samples deal() {
  Random random(0x5EED0001u);
  Samples sound(static_cast<std::size_t>(sampleCount(0.36)), 0.0);
  for (int card = 0; card < 16; ++card) {
    // Snaps start 17.5 ms apart, each with a small random lag, so the last one starts near 0.2725
    // s. The gain peaks mid-run: card 0 gets 0.55, card 8 about 1.0 and card 15 about 0.61.
    const double at = 0.01 + card * 0.0175 + 0.003 * random.unit();
    mixInto(sound, snap(random, 2600.0 + 1400.0 * random.unit(), 0.03), at, 0.55 + 0.45 * std::sin(card * 0.2));
  }
  const Samples thump = Biquad::lowPass(900.0, 0.7).run(whiteNoise(random, 0.05));
  mixInto(sound, shapeBurst(thump, 0.002, 0.012), 0.30, 1.4);
  // Holds the cue at exactly 0.36 s, whatever the mixes appended past the preset buffer.
  sound.resize(static_cast<std::size_t>(sampleCount(0.36)));
  return finish(sound);
}

Samples card() {
  Random random(0x5EED0002u);
  Samples sound = snap(random, 3200.0, 0.12);
  mixInto(sound, snap(random, 1800.0, 0.09), 0.018, 0.4);
  sound.resize(static_cast<std::size_t>(sampleCount(0.12)));
  return finish(sound);
}

// A brass-like note: a rich harmonic tone with a short swell.
Samples horn(double frequency, double seconds, double decay) {
  return tone(frequency, {{1.0, 1.0, decay}, {2.0, 0.5, decay * 0.7}, {3.0, 0.3, decay * 0.5}, {4.0, 0.15, decay * 0.35}},
              seconds, 0.012);
}

Samples win() {
  Samples sound;
  double at = 0.0;
  for (const double note : {noteC5, noteE5, noteG5}) {
    // The three short rising notes start at 0, 0.09 and 0.18 s. The loop leaves at at 0.27 s,
    // where the closing chord of three 0.73 s notes begins together, so the cue ends at 1.0 s.
    mixInto(sound, horn(note, 0.16, 0.6), at);
    at += 0.09;
  }
  for (const double note : {noteC6, noteG5, noteE5}) mixInto(sound, horn(note, 0.73, 0.28), at, 0.55);
  return finish(sound);
}

// A metal coin: inharmonic, quickly fading partials.
Samples clink(double frequency, double seconds) {
  return tone(frequency, {{1.0, 1.0, 0.04}, {1.58, 0.7, 0.03}, {2.18, 0.5, 0.022}, {2.93, 0.3, 0.015}}, seconds, 0.0008);
}

Samples coin() {
  Samples sound = clink(2350.0, 0.12);
  mixInto(sound, clink(2420.0, 0.085), 0.035, 0.45);
  sound.resize(static_cast<std::size_t>(sampleCount(0.12)));
  return finish(sound);
}

// Coins poured out, then a till bell.
Samples money() {
  Samples sound;
  // The clinks come 65 ms apart, each 7% higher than the last, rising from 1900 Hz to about 2851
  // Hz. The bell enters at 0.47 s, before the last clink (0.39 to 0.51 s) has ended.
  for (int i = 0; i < 7; ++i) mixInto(sound, clink(1900.0 * std::pow(1.07, i), 0.12), 0.065 * i, 0.7);
  const Samples bell = tone(1567.98, {{1.0, 1.0, 0.3}, {1.335, 0.6, 0.25}, {2.76, 0.3, 0.12}}, 0.55, 0.002);
  mixInto(sound, bell, 0.47);
  return finish(sound);
}

// A marimba-like note.
Samples bar(double frequency, double seconds) {
  return tone(frequency, {{1.0, 1.0, 0.25}, {3.93, 0.35, 0.05}, {2.0, 0.12, 0.15}}, seconds, 0.002);
}

Samples happy() {
  Samples sound;
  double at = 0.0;
  for (const double note : {noteC5, noteE5, noteG5, noteE5, noteG5}) {
    mixInto(sound, bar(note, 0.3), at);
    at += 0.12;
  }
  mixInto(sound, bar(noteC6, 0.5), 0.6);
  mixInto(sound, bar(noteG5, 0.5), 0.6, 0.5);
  return finish(sound);
}

}  // namespace

void writeSounds(const Output& output) {
  output.write("sounds/Deal.wav", encodeWav(deal()));
  output.write("sounds/CARD.WAV", encodeWav(card()));
  output.write("sounds/Win.wav", encodeWav(win()));
  // HOLD and UNHOLD sweep an octave up and an octave down over 80 ms.
  output.write("sounds/HOLD.WAV", encodeWav(finish(sweep(700.0, 1400.0, 0.08))));
  output.write("sounds/UNHOLD.WAV", encodeWav(finish(sweep(1400.0, 700.0, 0.08))));
  output.write("sounds/Coin.wav", encodeWav(coin()));
  output.write("sounds/Money.wav", encodeWav(money()));
  output.write("sounds/Happy.wav", encodeWav(happy()));
}

}  // namespace assetgen
