/*
 * Turns a recipe's JSON into a checked SfxRecipe and that into audio. Parsing rejects settings
 * that contradict each other, so renderSfx does no checks of its own. Rendering sums the layers
 * into one buffer, runs the effects, folds a loop's extra tail into its start and sets the levels
 * last.
 */
#include "tools/sfxgen/sfx_recipe.hpp"

#include <algorithm>
#include <cmath>

#include "tools/sfxgen/layer_renderer.hpp"
#include "tools/sfxgen/synth_parser.hpp"
#include "tools/toolkit/seeded_noise.hpp"

namespace ink::tools {

SfxRecipe parseSfxRecipe(const RecipeNode& root) {
  root.onlyKeys(masterKeysAnd({"duration", "layers", "loop", "crossfade"}));
  SfxRecipe recipe;
  recipe.master = parseMaster(root);
  recipe.duration = root.numberIn("duration", 0.001, 600);
  recipe.loop = root.flag("loop", false);
  if (recipe.loop) {
    recipe.crossfade = root.numberIn("crossfade", 0.001, recipe.duration, recipe.crossfade);
    for (const char* key : {"fade_in", "fade_out"})
      if (root.number(key, 0) != 0) root.fail(key, "a looping sound cannot fade: it would dip at every pass");
    // The check above sees only a fade_out that was written; parseMaster may have filled in the
    // default of MasterSpec, so it is cleared here.
    recipe.master.fadeOut = 0.0;
  } else if (root.has("crossfade")) {
    root.fail("crossfade", "only a looping sound crossfades");
  }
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

namespace {

// Blends the continuation past `frames` into the start with equal-power weights, so the end runs into the start as
// it ran on when rendered, and the start is itself again once the blend is over.
void crossfadeLoop(AudioBuffer& audio, size_t frames) {
  const auto ch = static_cast<size_t>(audio.channels);
  // One second at 44100 Hz with a 0.25 s crossfade renders 55125 frames, so blend is 11025; output
  // frame 0 is then purely rendered frame 44100, the one after the last kept.
  const size_t blend = audio.samples.size() / ch - frames;
  for (size_t f = 0; f < blend; ++f) {
    const double t = static_cast<double>(f) / static_cast<double>(blend);
    for (size_t c = 0; c < ch; ++c) {
      float& start = audio.samples[f * ch + c];
      const float tail = audio.samples[(frames + f) * ch + c];
      start = static_cast<float>(start * std::sqrt(t) + tail * std::sqrt(1.0 - t));
    }
  }
  audio.samples.resize(frames * ch);
}

}  // namespace

AudioBuffer renderSfx(const SfxRecipe& recipe) {
  AudioBuffer out;
  out.sampleRate = recipe.master.sampleRate;
  out.channels = recipe.master.channels;
  const auto frames = static_cast<size_t>(std::llround(recipe.duration * out.sampleRate));
  const double rendered = recipe.duration + (recipe.loop ? recipe.crossfade : 0.0);
  out.resize(recipe.loop ? static_cast<size_t>(std::llround(rendered * out.sampleRate)) : frames);
  for (size_t i = 0; i < recipe.layers.size(); ++i) {
    const LayerSpec& layer = recipe.layers[i];
    // In a loop, open-ended layers run to the end of the continuation, otherwise they would be
    // missing from the blend.
    const double length = layer.length >= 0 ? layer.length : rendered - layer.start;
    VoiceContext voice;
    voice.baseFrequency = 1.0;
    // The release comes after the gate and counts towards length; an open-ended layer starting
    // 0.02 s before the end with a 0.05 s release gets gate 0.
    voice.gate = std::max(0.0, length - layer.envelope.release);
    voice.seed = SeededNoise::derive(recipe.master.seed, i + 1);
    renderLayer(layer, voice, out);
  }
  // Effects run before the fold so that their sound in the continuation is blended too.
  applyEffects(out, recipe.master.effects);
  if (recipe.loop) crossfadeLoop(out, frames);
  finishLevels(out, recipe.master);
  return out;
}

}  // namespace ink::tools
