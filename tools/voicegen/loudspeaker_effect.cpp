/*
 * Makes a recording sound like a public-address horn. Silence is appended first; each channel is
 * then band-limited, given a horn resonance, clipped, and overlaid with hum and crackle, and the
 * whole buffer finally gets echo and reverb. The result is longer than the input and repeatable
 * for a given seed.
 */
#include "tools/voicegen/loudspeaker_effect.hpp"

#include <cmath>
#include <numbers>

#include "tools/sfxgen/layer_renderer.hpp"
#include "tools/toolkit/biquad.hpp"
#include "tools/toolkit/echo.hpp"
#include "tools/toolkit/reverb.hpp"
#include "tools/toolkit/seeded_noise.hpp"

namespace ink::tools {

namespace {

constexpr double kLowCut = 400.0, kHighCut = 3400.0;
constexpr double kHornHz = 1500.0, kHornLevel = 0.9;
constexpr double kDrive = 0.3;
constexpr double kHumHz = 50.0, kHumLevel = 0.006;
constexpr double kCrackleChance = 0.0004, kCrackleLevel = 0.05;
constexpr double kTailSeconds = 0.6;

}  // namespace

void applyLoudspeakerEffect(AudioBuffer& audio, uint64_t seed) {
  // Echo and reverb never lengthen the buffer, so their room is made here. The cast precedes the
  // multiplication so that whole frames are added.
  audio.samples.resize(audio.samples.size() + static_cast<size_t>(kTailSeconds * audio.sampleRate) * audio.channels, 0.0f);
  // Shared by the channels: each continues the stream where the last stopped, so their crackles
  // differ.
  SeededNoise crackle(seed);
  for (int c = 0; c < audio.channels; ++c) {
    // Two stages each way give the steep edges of a small driver in a horn.
    Biquad low1(FilterKind::HighPass, audio.sampleRate, kLowCut, 0.7), low2(FilterKind::HighPass, audio.sampleRate, kLowCut, 0.7);
    Biquad high1(FilterKind::LowPass, audio.sampleRate, kHighCut, 0.7), high2(FilterKind::LowPass, audio.sampleRate, kHighCut, 0.7);
    Biquad horn(FilterKind::BandPass, audio.sampleRate, kHornHz, 1.2);
    for (size_t i = 0; i < audio.frames(); ++i) {
      const double x = audio.at(i, c);
      const double band = high2.process(high1.process(low2.process(low1.process(x))));
      double y = softClip((band + kHornLevel * horn.process(band)) * 2.0, kDrive) * 0.5;
      const double t = static_cast<double>(i) / audio.sampleRate;
      // Added after the filters, which would otherwise remove 50 Hz; the second sine is 150 Hz at
      // half level.
      y += kHumLevel * (std::sin(2 * std::numbers::pi * kHumHz * t) + 0.5 * std::sin(2 * std::numbers::pi * 3 * kHumHz * t));
      // Tested per sample, about 18 crackles a second at 44100 Hz.
      if (crackle.unit() < kCrackleChance) y += kCrackleLevel * crackle.bipolar();
      audio.at(i, c) = static_cast<float>(y);
    }
  }
  applyEcho(audio, {.mix = 0.18, .delay = 0.11, .feedback = 0.3, .tone = 0.6});
  applyReverb(audio, {.mix = 0.2, .room = 0.75, .damp = 0.5, .predelay = 0.02});
}

}  // namespace ink::tools
