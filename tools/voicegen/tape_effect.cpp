/*
 * Makes speech sound like a worn tape, and finishes clips with silence and a set peak. Each
 * channel is read through a drifting delay, softly clipped, band-limited and then given noise.
 * padAndNormalize is a separate last step: run after an effect, it leaves the added silence free
 * of hiss and measures the peak that the effect produced.
 */
#include "tools/voicegen/tape_effect.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/sfxgen/layer_renderer.hpp"
#include "tools/sfxgen/oscillator.hpp"
#include "tools/toolkit/biquad.hpp"

namespace ink::tools {

namespace {

constexpr double kLowCut = 320.0;
constexpr double kHighCut = 3200.0;
constexpr double kWowHz = 0.7, kWowSeconds = 0.0012;
constexpr double kFlutterHz = 9.0, kFlutterSeconds = 0.00015;
constexpr double kHissLevel = 0.012;

// Reads the signal through a delay that drifts, which is what uneven tape speed does to pitch.
std::vector<float> wobble(const AudioBuffer& audio, int channel) {
  const double rate = audio.sampleRate;
  const size_t frames = audio.frames();
  std::vector<float> out(frames);
  for (size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / rate;
    // Adding 1 to each sine keeps the delay from going negative, so the read never runs ahead of
    // i. It swings between 0 and at most 2.7 ms, about 130 frames at 48000 Hz.
    const double delay = (kWowSeconds * (1.0 + std::sin(2.0 * std::numbers::pi * kWowHz * t)) +
                          kFlutterSeconds * (1.0 + std::sin(2.0 * std::numbers::pi * kFlutterHz * t))) * rate;
    const double pos = static_cast<double>(i) - delay;
    // The delayed position lies before the clip starts, so there is nothing to read yet.
    if (pos < 0.0) { out[i] = 0.0f; continue; }
    const auto a = static_cast<size_t>(pos);
    const double frac = pos - static_cast<double>(a);
    // With no delay at the last frame, a + 1 would be past the end.
    const double next = a + 1 < frames ? audio.at(a + 1, channel) : 0.0;
    out[i] = static_cast<float>(audio.at(a, channel) * (1.0 - frac) + next * frac);
  }
  return out;
}

}  // namespace

void applyTapeEffect(AudioBuffer& audio, uint64_t seed) {
  for (int c = 0; c < audio.channels; ++c) {
    // Works from a copy, because the delay reads earlier frames that the loop below overwrites.
    const std::vector<float> wobbled = wobble(audio, c);
    Biquad low(FilterKind::HighPass, audio.sampleRate, kLowCut, 0.7);
    Biquad high(FilterKind::LowPass, audio.sampleRate, kHighCut, 0.7);
    // Offsetting the seed by channel gives each its own noise, repeatable for the same seed.
    Oscillator hiss(Wave::PinkNoise, 0.5, seed + static_cast<uint64_t>(c));
    for (size_t i = 0; i < wobbled.size(); ++i) {
      const double band = high.process(low.process(softClip(wobbled[i] * 1.3, 0.25)));
      audio.at(i, c) = static_cast<float>(band + hiss.next(0.0, audio.sampleRate) * kHissLevel);
    }
  }
}

void padAndNormalize(AudioBuffer& audio, double seconds, double peak) {
  // Counts whole frames times channels, so interleaved samples stay aligned: 0.05 s of 48000 Hz
  // stereo is 2400 frames, or 4800 samples.
  const auto pad = static_cast<size_t>(std::llround(seconds * audio.sampleRate)) * static_cast<size_t>(audio.channels);
  audio.samples.insert(audio.samples.begin(), pad, 0.0f);
  audio.samples.insert(audio.samples.end(), pad, 0.0f);
  if (peak <= 0.0) return;
  float top = 0.0f;
  for (float s : audio.samples) top = std::max(top, std::fabs(s));
  // Near-silence is left alone; dividing by such a peak would give a huge or infinite gain.
  if (top < 1e-6f) return;
  const auto gain = static_cast<float>(peak / top);
  for (float& s : audio.samples) s *= gain;
}

}  // namespace ink::tools
