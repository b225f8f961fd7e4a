#pragma once
// Renders one layer (oscillator -> drive -> filter -> envelope -> pan) and adds it into a buffer.
#include <cstdint>

#include "tools/sfxgen/synth_types.hpp"
#include "tools/toolkit/audio_buffer.hpp"

namespace ink::tools {

struct VoiceContext {
  double baseFrequency = 440.0;  // the layer's frequency multiplies this (1 for sound effects)
  double startSeconds = 0.0;     // where the voice begins in the buffer; the layer's own start adds to it
  double gate = 0.0;             // how long the layer is held before its release
  double velocity = 1.0;
  double pan = 0.0;  // added to the layer's pan
  uint64_t seed = 0;
};

void renderLayer(const LayerSpec& layer, const VoiceContext& voice, AudioBuffer& out);

// Soft clip normalised so that full scale stays full scale; `drive` 0 leaves the sample as is.
double softClip(double x, double drive);

}  // namespace ink::tools
