/*
 * Processes a whole mix in place, in two stages that the caller runs in order. The effects change
 * the peak, so levels have to be set after them; a looping piece also folds its tail between the
 * two stages, so that normalisation measures the folded sum.
 */
#include "tools/sfxgen/effects_chain.hpp"

#include <algorithm>
#include <cmath>

#include "tools/sfxgen/layer_renderer.hpp"
#include "tools/toolkit/biquad.hpp"

namespace ink::tools {

namespace {

void applyFilter(AudioBuffer& audio, const FilterSpec& spec) {
  if (!spec.enabled) return;
  const size_t frames = audio.frames();
  for (int c = 0; c < audio.channels; ++c) {
    // Each channel gets its own filter, because the filter's state runs from sample to sample and
    // must not mix channels.
    Biquad filter(spec.kind, audio.sampleRate, spec.cutoff, spec.q);
    for (size_t i = 0; i < frames; ++i) {
      // The sweep moves by equal ratios: from 200 to 800 Hz it passes 400 Hz halfway through.
      if (spec.cutoffEnd != spec.cutoff && i % 16 == 0)
        filter.setCutoff(spec.cutoff * std::pow(spec.cutoffEnd / spec.cutoff, static_cast<double>(i) / frames));
      audio.at(i, c) = static_cast<float>(filter.process(audio.at(i, c)));
    }
  }
}

double peakOf(const AudioBuffer& audio) {
  float peak = 0.0f;
  for (float s : audio.samples) peak = std::max(peak, std::fabs(s));
  return peak;
}

}  // namespace

void applyEffects(AudioBuffer& audio, const EffectsSpec& effects) {
  applyFilter(audio, effects.highPass);
  applyFilter(audio, effects.lowPass);
  if (effects.drive > 0.0)
    for (float& s : audio.samples) s = static_cast<float>(softClip(s, effects.drive));
  applyEcho(audio, effects.echo);
  applyReverb(audio, effects.reverb);
}

void finishLevels(AudioBuffer& audio, const MasterSpec& master) {
  double gain = master.gain;
  if (master.normalize > 0.0) {
    const double peak = peakOf(audio);
    // Normalising replaces `gain` instead of adding to it: target 0.9 with peak 0.5 gives 1.8. A
    // silent buffer keeps `gain`, which avoids a division by almost zero.
    if (peak > 1e-9) gain = master.normalize / peak;
  }
  const size_t frames = audio.frames();
  const auto fadeIn = static_cast<size_t>(std::llround(master.fadeIn * audio.sampleRate));
  const auto fadeOut = static_cast<size_t>(std::llround(master.fadeOut * audio.sampleRate));
  for (size_t i = 0; i < frames; ++i) {
    double g = gain;
    if (i < fadeIn) g *= static_cast<double>(i) / fadeIn;
    // The last frame lands on exactly 0: a fade of 4 frames scales them by 3/4, 2/4, 1/4 and 0.
    // With no fade the test never holds, so nothing is divided by 0.
    if (frames - i <= fadeOut) g *= static_cast<double>(frames - 1 - i) / fadeOut;
    for (int c = 0; c < audio.channels; ++c)
      audio.at(i, c) = std::clamp(static_cast<float>(audio.at(i, c) * g), -1.0f, 1.0f);
  }
}

}  // namespace ink::tools
