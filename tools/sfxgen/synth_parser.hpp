#pragma once
// Reads layers, filters and effects out of recipe JSON, with every bad value reported by file and field.
#include <vector>

#include "tools/sfxgen/effects_chain.hpp"
#include "tools/sfxgen/synth_types.hpp"
#include "tools/toolkit/recipe.hpp"

namespace ink::tools {

enum class LayerUse { SoundEffect, Instrument };

// In a sound effect "freq" is Hz or a note name; in an instrument it is "ratio" to the played note.
LayerSpec parseLayer(const RecipeNode& node, LayerUse use);
std::vector<LayerSpec> parseLayers(const RecipeNode& parent, LayerUse use);
FilterSpec parseFilter(const RecipeNode& node, FilterKind fallbackKind);
EffectsSpec parseEffects(const RecipeNode& node);
// "sample_rate" (44100 or 22050), "channels" (1 or 2), "seed", "gain", "normalize", "fade_in", "fade_out", "effects".
MasterSpec parseMaster(const RecipeNode& recipe);
// The fields parseMaster and parseAudioOutput read, plus a recipe's own, for onlyKeys.
std::vector<std::string_view> masterKeysAnd(std::initializer_list<std::string_view> own);

}  // namespace ink::tools
