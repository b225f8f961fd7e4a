/*
 * Feeds generated sine tones through applyTapeEffect and padAndNormalize, then judges the result
 * by its level, its length and exact sample comparison.
 */
#include "tools/voicegen/tape_effect.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/tools/voicegen/test_signals.hpp"

namespace ink::tools {
namespace {

using test::settledRms;

AudioBuffer sine(double hz, double seconds = 0.5) { return test::sine(hz, seconds, 0.5); }
double rms(const AudioBuffer& a) { return settledRms(a, a.frames()); }

TEST(TapeEffect, PassesTheVoiceBandAndCutsBelowAndAbove) {
  AudioBuffer low = sine(60), mid = sine(1000), high = sine(9000);
  for (AudioBuffer* a : {&low, &mid, &high}) applyTapeEffect(*a, 5);
  // A sine of amplitude 0.5 has an RMS of about 0.354, so the mid tone must keep roughly 70
  // percent of its level.
  EXPECT_GT(rms(mid), 0.25);
  // A tenth of the mid level is about 20 dB down.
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
  // 0.05 * 22050 is 1102.5, which rounds up to 1103 frames at each end.
  const size_t pad = 1103;  // round(0.05 * 22050)
  EXPECT_EQ(a.frames(), before + 2 * pad);
  float peak = 0;
  for (float s : a.samples) peak = std::max(peak, std::fabs(s));
  EXPECT_NEAR(peak, 0.9f, 1e-6f);
  // ASSERT stops at the first non-zero sample, where EXPECT could report over a thousand.
  for (size_t i = 0; i < pad; ++i) ASSERT_EQ(a.at(i, 0), 0.0f);
  for (size_t i = a.frames() - pad; i < a.frames(); ++i) ASSERT_EQ(a.at(i, 0), 0.0f);
}

}  // namespace
}  // namespace ink::tools
