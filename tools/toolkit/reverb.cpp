/*
 * Adds a room tail to the buffer in place. For each channel the delayed, attenuated dry signal
 * feeds eight combs in parallel; their sum passes through four all-passes in series and is added
 * to the dry sound. Delay lines are built afresh for each channel, so nothing carries over between
 * channels or calls.
 */
#include "tools/toolkit/reverb.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace ink::tools {

namespace {

// Freeverb's tunings at 44.1 kHz; scaled to the actual rate.
constexpr std::array<int, 8> kCombs{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> kAllPasses{556, 441, 341, 225};
// Extra samples per channel index: channel 1's first comb is 1139 long instead of 1116, so the two
// tails differ.
constexpr int kStereoSpread = 23;
// Freeverb's input and wet gains, so that "mix" 1 gives a tail about as loud as the dry sound.
constexpr double kInputGain = 0.015;
constexpr double kWetScale = 3.0;

struct Comb {
  std::vector<double> line;
  size_t pos = 0;
  double store = 0.0;
  double process(double x, double feedback, double damp) {
    const double out = line[pos];
    // Low-pass inside the loop: each trip loses more treble. At damp 1 the store stays 0 and
    // nothing is fed back.
    store = out * (1.0 - damp) + store * damp;
    line[pos] = x + store * feedback;
    pos = (pos + 1) % line.size();
    return out;
  }
};

struct AllPass {
  std::vector<double> line;
  size_t pos = 0;
  double process(double x) {
    const double buffered = line[pos];
    line[pos] = x + buffered * 0.5;
    pos = (pos + 1) % line.size();
    return buffered - x;
  }
};

// Converts a 44.1 kHz length to the actual rate, 1116 becoming 1215 at 48000 Hz; never 0, as the
// lines are indexed modulo their size.
size_t scaled(int samples, int rate) {
  return std::max<size_t>(1, static_cast<size_t>(std::lround(samples * rate / 44100.0)));
}

}  // namespace

void applyReverb(AudioBuffer& audio, const ReverbSettings& s) {
  if (s.mix <= 0.0) return;
  // Staying below 1 makes the loop die away instead of building up.
  const double feedback = std::clamp(s.room, 0.0, 0.98);
  const double damp = std::clamp(s.damp, 0.0, 1.0);
  const size_t predelay = static_cast<size_t>(std::lround(std::max(0.0, s.predelay) * audio.sampleRate));
  const size_t frames = audio.frames();
  // With a predelay the loop reads frames it has already overwritten, so the input must come from
  // a copy.
  std::vector<float> dry = audio.samples;
  for (int c = 0; c < audio.channels; ++c) {
    const int spread = c * kStereoSpread;
    std::vector<Comb> combs;
    for (int n : kCombs) combs.push_back(Comb{std::vector<double>(scaled(n + spread, audio.sampleRate), 0.0)});
    std::vector<AllPass> passes;
    for (int n : kAllPasses) passes.push_back(AllPass{std::vector<double>(scaled(n + spread, audio.sampleRate), 0.0)});
    for (size_t i = 0; i < frames; ++i) {
      const double in = i >= predelay ? dry[(i - predelay) * static_cast<size_t>(audio.channels) + c] * kInputGain : 0.0;
      double wet = 0.0;
      for (auto& comb : combs) wet += comb.process(in, feedback, damp);
      for (auto& pass : passes) wet = pass.process(wet);
      audio.at(i, c) = static_cast<float>(audio.at(i, c) + wet * s.mix * kWetScale);
    }
  }
}

}  // namespace ink::tools
