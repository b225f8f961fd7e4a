#pragma once
// Plain test signals for the voice treatments.
#include <cmath>
#include <numbers>

#include "tools/toolkit/audio_buffer.hpp"

namespace ink::tools::test {

inline AudioBuffer sine(double hz, double seconds, double amplitude) {
  AudioBuffer a;
  a.sampleRate = 22050;
  a.resize(static_cast<size_t>(seconds * a.sampleRate));
  for (size_t i = 0; i < a.frames(); ++i)
    a.at(i, 0) = static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / a.sampleRate));
  return a;
}

// Over the first `frames` past their first quarter, where filters have settled.
inline double settledRms(const AudioBuffer& a, size_t frames) {
  double sum = 0;
  for (size_t i = frames / 4; i < frames; ++i) sum += a.at(i, 0) * a.at(i, 0);
  return std::sqrt(sum / static_cast<double>(frames - frames / 4));
}

}  // namespace ink::tools::test
