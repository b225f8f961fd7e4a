/*
 * Plays pure tones through applyLoudspeakerEffect, which changes the buffer in place, and measures
 * what is left of each pitch, what rings on after the end and whether a seed repeats.
 */
#include "tools/voicegen/loudspeaker_effect.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/tools/voicegen/test_signals.hpp"

namespace ink::tools {
namespace {

AudioBuffer sine(double hz) { return test::sine(hz, 0.6, 0.3); }
// Over the stretch where the tone played.
double rms(const AudioBuffer& a, size_t frames) { return test::settledRms(a, frames); }

TEST(LoudspeakerEffect, KeepsTheHornsBandAndLosesTheBassAndTheAir) {
  // Taken from an untouched tone, because the effect lengthens the buffers.
  const size_t frames = sine(100).frames();
  AudioBuffer low = sine(100), mid = sine(1500), high = sine(8000);
  for (AudioBuffer* a : {&low, &mid, &high}) applyLoudspeakerEffect(*a, 3);
  EXPECT_GT(rms(mid, frames), 0.1);
  // 0.15 is about 16 dB below the middle tone.
  EXPECT_LT(rms(low, frames), rms(mid, frames) * 0.15);
  EXPECT_LT(rms(high, frames), rms(mid, frames) * 0.15);
}

TEST(LoudspeakerEffect, AddsTheRoomsTailAndIsTheSameForTheSameSeed) {
  AudioBuffer a = sine(1000), b = sine(1000), c = sine(1000);
  const size_t before = a.frames();
  applyLoudspeakerEffect(a, 7);
  applyLoudspeakerEffect(b, 7);
  applyLoudspeakerEffect(c, 8);
  EXPECT_GT(a.frames(), before + a.sampleRate / 2);  // the hall rings on after the voice
  EXPECT_EQ(a.samples, b.samples);
  EXPECT_NE(a.samples, c.samples);  // the crackle differs
  double tail = 0;
  // Looks only past the old end, where any sound must come from the effect.
  for (size_t i = before; i < before + 2000; ++i) tail = std::max(tail, std::fabs(double(a.at(i, 0))));
  EXPECT_GT(tail, 0.01);
}

}  // namespace
}  // namespace ink::tools
