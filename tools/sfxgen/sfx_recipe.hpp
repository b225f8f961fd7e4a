#pragma once
// A sound effect: layers summed over a fixed duration, then master effects and levels.
#include <vector>

#include "tools/sfxgen/effects_chain.hpp"
#include "tools/sfxgen/synth_types.hpp"
#include "tools/toolkit/audio_buffer.hpp"
#include "tools/toolkit/recipe.hpp"

namespace ink::tools {

struct SfxRecipe {
  MasterSpec master;
  double duration = 1.0;  // seconds; the output has exactly round(duration * rate) frames
  // A loop plays on seamlessly from its end to its start: it is rendered `crossfade` seconds longer and that
  // continuation is blended into its first `crossfade` seconds.
  bool loop = false;
  double crossfade = 0.25;
  std::vector<LayerSpec> layers;
};

SfxRecipe parseSfxRecipe(const RecipeNode& root);
AudioBuffer renderSfx(const SfxRecipe& recipe);

}  // namespace ink::tools
