#pragma once
// A small counter-free generator (SplitMix64) whose stream is the same on every platform and library, so a recipe's
// seed always renders the same samples. std::*_distribution is avoided for the same reason.
#include <cstdint>

namespace ink::tools {

class SeededNoise {
 public:
  explicit SeededNoise(uint64_t seed) : state_(seed) {}
  uint64_t next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // In [0, 1).
  double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
  // In [-1, 1).
  double bipolar() { return unit() * 2.0 - 1.0; }
  double range(double min, double max) { return min + (max - min) * unit(); }
  // A seed for an independent stream, e.g. one per layer or note.
  static uint64_t derive(uint64_t seed, uint64_t salt) {
    SeededNoise mix(seed ^ (salt * 0xD1B54A32D192ED03ull));
    return mix.next();
  }

 private:
  uint64_t state_;
};

}  // namespace ink::tools
