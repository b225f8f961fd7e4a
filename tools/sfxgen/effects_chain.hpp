#pragma once
// What happens to a whole mix: master filters, drive, echo, reverb, then level and edge fades.
#include "tools/sfxgen/synth_types.hpp"
#include "tools/toolkit/audio_buffer.hpp"

namespace ink::tools {

struct MasterSpec {
  int sampleRate = 44100;
  int channels = 1;
  uint64_t seed = 1;
  double gain = 1.0;
  double normalize = 0.0;  // target peak in (0, 1]; 0 keeps the level as rendered
  double fadeIn = 0.0;
  double fadeOut = 0.005;  // a few milliseconds so a cut tail does not click
  EffectsSpec effects;
};

void applyEffects(AudioBuffer& audio, const EffectsSpec& effects);
// Gain or peak normalisation, then fades, then a hard limit to [-1, 1].
void finishLevels(AudioBuffer& audio, const MasterSpec& master);

}  // namespace ink::tools
