#pragma once

#include <vector>

#include "Noise.hpp"

namespace assetgen {

using Samples = std::vector<double>;

int sampleCount(double seconds);
double timeOf(std::size_t sample);

// A second-order filter (after R. Bristow-Johnson's cookbook), run over whole buffers.
class Biquad {
 public:
  static Biquad lowPass(double frequency, double q);
  static Biquad bandPass(double frequency, double q);
  Samples run(const Samples& input) const;

 private:
  Biquad(double b0, double b1, double b2, double a1, double a2) : b0_(b0), b1_(b1), b2_(b2), a1_(a1), a2_(a2) {}
  double b0_, b1_, b2_, a1_, a2_;
};

Samples whiteNoise(Random& random, double seconds);
// A short burst: `attack` seconds linear rise, then exponential decay with `decay` seconds constant.
Samples shapeBurst(Samples sound, double attack, double decay);
// A tone of the given partials (multiples of the frequency with amplitudes), decaying exponentially.
struct Partial {
  double ratio;
  double amplitude;
  double decay;
};
Samples tone(double frequency, const std::vector<Partial>& partials, double seconds, double attack = 0.004);
// A sine sweeping from one frequency to another under a smooth (raised sine) window.
Samples sweep(double from, double to, double seconds);
void mixInto(Samples& target, const Samples& sound, double atSeconds, double gain = 1.0);
// Fades the first and last milliseconds to silence (no clicks) and scales the peak to `peak` (0..1).
Samples finish(Samples sound, double peak = 0.708);

}  // namespace assetgen
