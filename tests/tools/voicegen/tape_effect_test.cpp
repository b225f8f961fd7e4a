#include "tools/voicegen/tape_effect.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace ink::tools {
namespace {

AudioBuffer sine(double hz, double seconds = 0.5) {
  AudioBuffer a;
  a.sampleRate = 22050;
  a.resize(static_cast<size_t>(seconds * a.sampleRate));
  for (size_t i = 0; i < a.frames(); ++i) a.at(i, 0) = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * hz * i / 22050));
  return a;
}

double rms(const AudioBuffer& a) {
  double sum = 0;
  for (size_t i = a.frames() / 4; i < a.frames(); ++i) sum += a.at(i, 0) * a.at(i, 0);  // past the filters' settling
  return std::sqrt(sum / (a.frames() - a.frames() / 4));
}

TEST(TapeEffect, PassesTheVoiceBandAndCutsBelowAndAbove) {
  AudioBuffer low = sine(60), mid = sine(1000), high = sine(9000);
  for (AudioBuffer* a : {&low, &mid, &high}) applyTapeEffect(*a, 5);
  EXPECT_GT(rms(mid), 0.25);
  EXPECT_LT(rms(low), rms(mid) * 0.1);
  EXPECT_LT(rms(high), rms(mid) * 0.1);
}

TEST(TapeEffect, IsTheSameForTheSameSeedAndKeepsTheLength) {
  AudioBuffer a = sine(440), b = sine(440), c = sine(440);
  applyTapeEffect(a, 9);
  applyTapeEffect(b, 9);
  applyTapeEffect(c, 10);
  EXPECT_EQ(a.samples, b.samples);
  EXPECT_NE(a.samples, c.samples);  // the hiss differs
  EXPECT_EQ(a.frames(), sine(440).frames());
}

TEST(PadAndNormalize, AddsExactSilenceAndSetsThePeak) {
  AudioBuffer a = sine(300, 0.1);
  const size_t before = a.frames();
  padAndNormalize(a, 0.05, 0.9);
  const size_t pad = 1103;  // round(0.05 * 22050)
  EXPECT_EQ(a.frames(), before + 2 * pad);
  float peak = 0;
  for (float s : a.samples) peak = std::max(peak, std::fabs(s));
  EXPECT_NEAR(peak, 0.9f, 1e-6f);
  for (size_t i = 0; i < pad; ++i) ASSERT_EQ(a.at(i, 0), 0.0f);
  for (size_t i = a.frames() - pad; i < a.frames(); ++i) ASSERT_EQ(a.at(i, 0), 0.0f);
}

}  // namespace
}  // namespace ink::tools
