/*
 * Renders small recipes to sample buffers and measures the samples themselves: their number,
 * level, silence, channel balance and pitch. The recipes are JSON text passed through render, so
 * the parser and the renderer are tested together, and a recipe the parser refuses ends the test
 * with an exception. Seconds in a recipe become frame numbers in the checks by multiplying with
 * its sample rate.
 */
#include "tools/sfxgen/sfx_recipe.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace ink::tools {
namespace {

AudioBuffer render(const std::string& json) {
  const RecipeDocument doc = RecipeDocument::parse(json, "test.json");
  return renderSfx(parseSfxRecipe(doc.root()));
}

// Brings noise, jitter and both effects together, so that a random source anywhere on that path
// which ignored the seed would break the bit-for-bit match.
std::string noisy(int seed) {
  return R"({"output": "A/B", "seed": )" + std::to_string(seed) + R"(, "duration": 0.25, "channels": 2,
    "layers": [{"wave": "noise", "noise": "pink", "pan": -0.3},
               {"wave": "saw", "freq": "A3", "jitter": {"rate": 20, "depth": 3}, "filter": {"cutoff": 900, "cutoff_end": 3000}}],
    "effects": {"echo": {"mix": 0.3, "delay": 0.05}, "reverb": {"mix": 0.3}}})";
}

TEST(SfxRender, TheSameSeedRendersTheSameSamplesAndAnotherSeedDoesNot) {
  const AudioBuffer a = render(noisy(11));
  const AudioBuffer b = render(noisy(11));
  const AudioBuffer c = render(noisy(12));
  ASSERT_EQ(a.samples.size(), b.samples.size());
  EXPECT_EQ(a.samples, b.samples);  // bit for bit
  EXPECT_NE(a.samples, c.samples);
}

TEST(SfxRender, OutputHasExactlyTheRecipesDuration) {
  // 0.25 s at 22050 Hz is 5512.5 frames and gives 5513, while 22.05 gives 22: lengths round to the
  // nearest frame. The layers name no length, so a 0.5 s release is accepted even for the 0.001 s
  // sound.
  struct Case { double duration; int rate; int channels; size_t frames; } cases[] = {
      {1.0, 44100, 1, 44100}, {0.25, 22050, 2, 5513}, {0.001, 22050, 1, 22}, {1.5, 22050, 1, 33075}};
  for (const auto& c : cases) {
    const AudioBuffer a = render(R"({"output": "A/B", "sample_rate": )" + std::to_string(c.rate) +
                                 R"(, "channels": )" + std::to_string(c.channels) +
                                 R"(, "duration": )" + std::to_string(c.duration) +
                                 R"(, "layers": [{"wave": "sine", "envelope": {"release": 0.5}}]})");
    EXPECT_EQ(a.frames(), c.frames) << c.duration;
    EXPECT_EQ(a.samples.size(), c.frames * static_cast<size_t>(c.channels));
    EXPECT_EQ(a.sampleRate, c.rate);
  }
}

TEST(SfxRender, ALayerSoundsOnlyBetweenItsStartAndItsEnd) {
  // 0.1 s silent, 0.2 s of square wave (ending in a 0.05 s release), silence after; no master fade.
  const AudioBuffer a = render(R"({"output": "A/B", "sample_rate": 22050, "duration": 0.5, "fade_out": 0,
    "layers": [{"wave": "square", "freq": 200, "start": 0.1, "length": 0.2,
                "envelope": {"attack": 0, "decay": 0, "sustain": 1, "release": 0.05}}]})");
  const size_t start = 2205, end = 2205 + 4410;
  for (size_t i = 0; i < start; ++i) ASSERT_EQ(a.at(i, 0), 0.0f) << i;
  EXPECT_GT(std::fabs(a.at(start + 30, 0)), 0.9f);  // full level straight away with no attack
  // The release falls linearly to zero exactly at the layer's end; a square wave never exceeds its envelope.
  const double releaseFrames = 0.05 * 22050;
  // The release covers the last 1102.5 frames, so the 1000 checked lie inside it; the limit falls
  // from about 0.907 to 0.001.
  for (size_t i = end - 1000; i < end; ++i)
    ASSERT_LE(std::fabs(a.at(i, 0)), (end - i) / releaseFrames + 1e-4) << i;
  for (size_t i = end; i < a.frames(); ++i) ASSERT_EQ(a.at(i, 0), 0.0f) << i;
}

TEST(SfxRender, NormaliseSetsThePeakAndFadeOutEndsAtSilence) {
  const AudioBuffer a = render(R"({"output": "A/B", "duration": 0.2, "normalize": 0.5, "fade_out": 0.05,
    "layers": [{"wave": "sine", "freq": 300, "gain": 3, "envelope": {"attack": 0}}]})");
  float peak = 0;
  for (float s : a.samples) peak = std::max(peak, std::fabs(s));
  EXPECT_NEAR(peak, 0.5f, 1e-4f);
  EXPECT_EQ(a.samples.back(), 0.0f);
}

TEST(SfxRender, PanPlacesAMonoLayerBetweenChannels) {
  const AudioBuffer a = render(R"({"output": "A/B", "duration": 0.1, "channels": 2,
    "layers": [{"wave": "sine", "freq": 500, "pan": 1}]})");
  double left = 0, right = 0;
  for (size_t i = 0; i < a.frames(); ++i) {
    left += std::fabs(a.at(i, 0));
    right += std::fabs(a.at(i, 1));
  }
  EXPECT_LT(left, 1e-6);
  // A sum, not a level: 0.1 s is at least 2205 frames, so 10 asks for an average below 0.005.
  EXPECT_GT(right, 10.0);
}

TEST(SfxRender, ALoopRunsFromItsEndIntoItsStartWithoutAStep) {
  // A 110 Hz saw over 1.003 s ends mid-cycle: cut plainly, its end would jump to its start.
  const std::string recipe = R"({"output": "A/B", "sample_rate": 22050, "duration": 1.003, "loop": true,
    "crossfade": 0.1, "layers": [{"wave": "saw", "freq": 110, "envelope": {"attack": 0, "release": 0}}]})";
  const AudioBuffer a = render(recipe);
  ASSERT_EQ(a.frames(), 22116u) << "a loop keeps its length";
  const double step = std::fabs(a.at(0, 0) - a.at(a.frames() - 1, 0));
  const double perSample = 2.0 * 110.0 / 22050.0;  // what the saw rises from one sample to the next
  // The cut falls 110.33 cycles in, where a plain jump back to the start would be about 0.66; the
  // limit here is about 0.03.
  EXPECT_LT(step, 3.0 * perSample) << "the start continues the end";
  // The crossfade takes 0.1 s, 2205 frames, so frame 4000 lies beyond it and must match the same
  // saw rendered without a loop.
  EXPECT_NEAR(a.at(4000, 0), render(R"({"output": "A/B", "sample_rate": 22050, "duration": 1.003, "fade_out": 0,
    "layers": [{"wave": "saw", "freq": 110, "envelope": {"attack": 0, "release": 0}}]})").at(4000, 0), 1e-6)
      << "past the crossfade the sound is as rendered";
}

TEST(SfxRender, APluckedStringRingsAtItsPitchAndDiesAway) {
  const AudioBuffer a = render(R"({"output": "A/B", "sample_rate": 22050, "duration": 2, "fade_out": 0,
    "layers": [{"wave": "pluck", "freq": 220, "envelope": {"attack": 0, "release": 0}}]})");
  auto rms = [&](size_t from, size_t count) {
    double sum = 0;
    for (size_t i = from; i < from + count; ++i) sum += a.at(i, 0) * a.at(i, 0);
    return std::sqrt(sum / static_cast<double>(count));
  };
  EXPECT_LT(rms(40000, 2000), 0.5 * rms(1000, 2000)) << "the string dies away";
  // Period of the string: the lag with the strongest self-likeness after the pluck's first ringing.
  size_t best = 0;
  double bestScore = -1;
  // Lags 60 to 139 span about 368 down to 159 Hz. 220 Hz is a lag of about 100; twice that would
  // match nearly as well, so the range stops short of 200.
  for (size_t lag = 60; lag < 140; ++lag) {
    double score = 0;
    for (size_t i = 2000; i < 6000; ++i) score += a.at(i, 0) * a.at(i + lag, 0);
    if (score > bestScore) bestScore = score, best = lag;
  }
  // The lag is a whole number of frames, so the tolerance lets 99, 100 and 101 through: 222.7,
  // 220.5 and 218.3 Hz.
  EXPECT_NEAR(22050.0 / static_cast<double>(best), 220.0, 3.0);
}

}  // namespace
}  // namespace ink::tools
