#include "tools/sfxgen/sfx_recipe.hpp"

#include <algorithm>
#include <cmath>

#include "tools/sfxgen/layer_renderer.hpp"
#include "tools/sfxgen/synth_parser.hpp"
#include "tools/toolkit/seeded_noise.hpp"

namespace ink::tools {

SfxRecipe parseSfxRecipe(const RecipeNode& root) {
  root.onlyKeys(masterKeysAnd({"duration", "layers"}));
  SfxRecipe recipe;
  recipe.master = parseMaster(root);
  recipe.duration = root.numberIn("duration", 0.001, 600);
  recipe.layers = parseLayers(root, LayerUse::SoundEffect);
  const RecipeNode list = root.at("layers");
  for (size_t i = 0; i < recipe.layers.size(); ++i) {
    const auto& layer = recipe.layers[i];
    if (layer.start >= recipe.duration) list.at(i).fail("start", "begins after the sound ends");
    if (layer.length >= 0 && layer.length < layer.envelope.release)
      list.at(i).fail("length", "is shorter than the envelope's release");
  }
  return recipe;
}

AudioBuffer renderSfx(const SfxRecipe& recipe) {
  AudioBuffer out;
  out.sampleRate = recipe.master.sampleRate;
  out.channels = recipe.master.channels;
  out.resize(static_cast<size_t>(std::llround(recipe.duration * out.sampleRate)));
  for (size_t i = 0; i < recipe.layers.size(); ++i) {
    const LayerSpec& layer = recipe.layers[i];
    const double length = layer.length >= 0 ? layer.length : recipe.duration - layer.start;
    VoiceContext voice;
    voice.baseFrequency = 1.0;
    voice.gate = std::max(0.0, length - layer.envelope.release);
    voice.seed = SeededNoise::derive(recipe.master.seed, i + 1);
    renderLayer(layer, voice, out);
  }
  applyEffects(out, recipe.master.effects);
  finishLevels(out, recipe.master);
  return out;
}

}  // namespace ink::tools
