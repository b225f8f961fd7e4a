#pragma once
// One waveform generator. Saw and square use PolyBLEP corrections to keep aliasing down; noise is seeded.
#include <cstdint>
#include <vector>

#include "tools/sfxgen/synth_types.hpp"
#include "tools/toolkit/seeded_noise.hpp"

namespace ink::tools {

class Oscillator {
 public:
  Oscillator(Wave wave, double duty, uint64_t seed, double startPhase = 0.0);
  // The next sample for a frequency in Hz at `sampleRate`; noise ignores the frequency.
  double next(double frequency, double sampleRate);

 private:
  double periodic(double increment);
  double colouredNoise();
  double pluck(double frequency, double sampleRate);

  Wave wave_;
  double duty_;
  double phase_;
  SeededNoise noise_;
  double pink_[7] = {};
  double brown_ = 0.0;
  std::vector<double> string_;  // the plucked string's delay line, tuned at the first sample
  size_t stringAt_ = 0;
};

// A seeded random curve between -1 and 1 that moves smoothly to a new random point `rate` times a second.
class SmoothRandom {
 public:
  explicit SmoothRandom(uint64_t seed) : noise_(seed), from_(noise_.bipolar()), to_(noise_.bipolar()) {}
  double next(double rate, double sampleRate);

 private:
  SeededNoise noise_;
  double from_, to_, position_ = 0.0;
};

}  // namespace ink::tools
