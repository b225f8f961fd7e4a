#pragma once
// Interleaved float samples in [-1, 1] with their rate and channel count.
#include <cstddef>
#include <vector>

namespace ink::tools {

struct AudioBuffer {
  int sampleRate = 44100;
  int channels = 1;
  std::vector<float> samples;  // frame-major: L R L R ...

  size_t frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
  double seconds() const { return static_cast<double>(frames()) / sampleRate; }
  float& at(size_t frame, int channel) { return samples[frame * static_cast<size_t>(channels) + channel]; }
  float at(size_t frame, int channel) const { return samples[frame * static_cast<size_t>(channels) + channel]; }
  void resize(size_t frameCount) { samples.assign(frameCount * static_cast<size_t>(channels), 0.0f); }
};

}  // namespace ink::tools
