/*
 * Supplies the signal pieces the cues are built from, as buffers of doubles at sampleRate.
 * sampleCount and timeOf convert between seconds and sample indices. Generators return fresh
 * buffers, and Biquad filters a whole buffer. mixInto lays one buffer into another at an offset,
 * and finish fades the ends and sets the peak level.
 */
#include "Synth.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "WavWriter.hpp"

namespace assetgen {

namespace {
constexpr double fadeInSeconds = 0.002;
constexpr double longestFadeOutSeconds = 0.03;

double omega(double frequency) { return 2.0 * std::numbers::pi * frequency / sampleRate; }
}  // namespace

int sampleCount(double seconds) { return static_cast<int>(std::lround(seconds * sampleRate)); }
double timeOf(std::size_t sample) { return static_cast<double>(sample) / sampleRate; }

Biquad Biquad::lowPass(double frequency, double q) {
  const double w = omega(frequency);
  const double alpha = std::sin(w) / (2 * q);
  const double a0 = 1 + alpha;
  const double c = std::cos(w);
  // The coefficients are divided by a0, so run can treat the leading feedback coefficient as 1.
  return {(1 - c) / 2 / a0, (1 - c) / a0, (1 - c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
}

Biquad Biquad::bandPass(double frequency, double q) {
  const double w = omega(frequency);
  const double alpha = std::sin(w) / (2 * q);
  const double a0 = 1 + alpha;
  // With b0 = alpha, the gain at the centre frequency is 1.
  return {alpha / a0, 0.0, -alpha / a0, -2 * std::cos(w) / a0, (1 - alpha) / a0};
}

Samples Biquad::run(const Samples& input) const {
  Samples output(input.size());
  // The state starts at zero on every call, so each buffer is filtered from silence and one Biquad
  // can run several buffers independently.
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  for (std::size_t i = 0; i < input.size(); ++i) {
    const double y = b0_ * input[i] + b1_ * x1 + b2_ * x2 - a1_ * y1 - a2_ * y2;
    x2 = x1;
    x1 = input[i];
    y2 = y1;
    y1 = y;
    output[i] = y;
  }
  return output;
}

Samples whiteNoise(Random& random, double seconds) {
  Samples noise(static_cast<std::size_t>(sampleCount(seconds)));
  for (double& sample : noise) sample = random.signedUnit();
  return noise;
}

Samples shapeBurst(Samples sound, double attack, double decay) {
  for (std::size_t i = 0; i < sound.size(); ++i) {
    const double t = timeOf(i);
    // The envelope rises linearly to 1 at t = attack, then falls exponentially from 1, so it has
    // no jump. With attack 0.0008, a sample at 0.4 ms is halved.
    sound[i] *= t < attack ? t / attack : std::exp(-(t - attack) / decay);
  }
  return sound;
}

Samples tone(double frequency, const std::vector<Partial>& partials, double seconds, double attack) {
  Samples sound(static_cast<std::size_t>(sampleCount(seconds)));
  for (std::size_t i = 0; i < sound.size(); ++i) {
    const double t = timeOf(i);
    double value = 0.0;
    for (const Partial& partial : partials)
      value += partial.amplitude * std::exp(-t / partial.decay) * std::sin(omega(frequency * partial.ratio) * sampleRate * t);
    sound[i] = value * std::min(1.0, t / attack);
  }
  return sound;
}

Samples sweep(double from, double to, double seconds) {
  Samples sound(static_cast<std::size_t>(sampleCount(seconds)));
  double phase = 0.0;
  for (std::size_t i = 0; i < sound.size(); ++i) {
    const double progress = static_cast<double>(i) / static_cast<double>(sound.size());
    // The frequency moves geometrically: halfway through a 700 to 1400 Hz sweep it is about 990
    // Hz. Accumulating the phase keeps the wave continuous as the frequency changes.
    phase += omega(from * std::pow(to / from, progress));
    const double window = std::sin(std::numbers::pi * progress);
    sound[i] = window * (std::sin(phase) + 0.25 * std::sin(2 * phase));
  }
  return sound;
}

void mixInto(Samples& target, const Samples& sound, double atSeconds, double gain) {
  const auto start = static_cast<std::size_t>(sampleCount(atSeconds));
  // Pads the target with silence so a sound placed past its end fits, which also lets an empty
  // target be built up.
  if (target.size() < start + sound.size()) target.resize(start + sound.size(), 0.0);
  for (std::size_t i = 0; i < sound.size(); ++i) target[start + i] += gain * sound[i];
}

Samples finish(Samples sound, double peak) {
  const double fadeIn = fadeInSeconds * sampleRate;
  // Long sounds die away over 30 ms; short blips fade over their last tenth.
  const double fadeOut = std::min(longestFadeOutSeconds * sampleRate, 0.1 * static_cast<double>(sound.size()));
  // The first and last samples become 0. For example, an 80 ms sweep of 1764 samples fades out
  // over its last 176.4 samples, and a 1 s sound over 661.5.
  for (std::size_t i = 0; i < sound.size(); ++i) {
    const double fromStart = static_cast<double>(i);
    const double fromEnd = static_cast<double>(sound.size() - 1 - i);
    sound[i] *= std::min({1.0, fromStart / fadeIn, fromEnd / fadeOut});
  }
  double loudest = 0.0;
  for (const double sample : sound) loudest = std::max(loudest, std::abs(sample));
  // A silent buffer is left as it is, with no division by zero.
  if (loudest > 0.0)
    for (double& sample : sound) sample *= peak / loudest;
  return sound;
}

}  // namespace assetgen
