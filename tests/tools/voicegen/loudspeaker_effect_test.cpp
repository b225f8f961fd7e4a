#include "tools/voicegen/loudspeaker_effect.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace ink::tools {
namespace {

AudioBuffer sine(double hz, double seconds = 0.6) {
  AudioBuffer a;
  a.sampleRate = 22050;
  a.resize(static_cast<size_t>(seconds * a.sampleRate));
  for (size_t i = 0; i < a.frames(); ++i) a.at(i, 0) = static_cast<float>(0.3 * std::sin(2 * std::numbers::pi * hz * i / 22050));
  return a;
}

// Over the stretch where the tone played, past the filters' settling.
double rms(const AudioBuffer& a, size_t frames) {
  double sum = 0;
  for (size_t i = frames / 4; i < frames; ++i) sum += a.at(i, 0) * a.at(i, 0);
  return std::sqrt(sum / static_cast<double>(frames - frames / 4));
}

TEST(LoudspeakerEffect, KeepsTheHornsBandAndLosesTheBassAndTheAir) {
  const size_t frames = sine(100).frames();
  AudioBuffer low = sine(100), mid = sine(1500), high = sine(8000);
  for (AudioBuffer* a : {&low, &mid, &high}) applyLoudspeakerEffect(*a, 3);
  EXPECT_GT(rms(mid, frames), 0.1);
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
  for (size_t i = before; i < before + 2000; ++i) tail = std::max(tail, std::fabs(double(a.at(i, 0))));
  EXPECT_GT(tail, 0.01);
}

}  // namespace
}  // namespace ink::tools
