/*
 * Renders all notes of all tracks into one buffer, then treats the mix as a whole. A looping piece
 * gets extra room after its bars, so that ringing notes and reverb have somewhere to go before
 * they are folded onto the start. Random choices come from seeds derived from the master seed, so
 * the same recipe gives the same timing spread.
 */
#include <algorithm>
#include <cmath>

#include "tools/sfxgen/layer_renderer.hpp"
#include "tools/sfxgen/music_recipe.hpp"
#include "tools/toolkit/seeded_noise.hpp"

namespace ink::tools {

namespace {

// Off-beat eighths are pushed late by up to a third of a beat's half (a triplet feel at swing 1).
double swung(double beat, double swing) {
  const double frac = beat - std::floor(beat);
  // Only beats ending in .5 move: at swing 1, beat 2.5 becomes about 2.667, while 2.25 and 2.75
  // stay put.
  return std::fabs(frac - 0.5) < 1e-6 ? beat + swing / 6.0 : beat;
}

void renderNote(const MusicRecipe& recipe, const Track& track, const NoteEvent& event, uint64_t seed,
                AudioBuffer& out) {
  const Instrument& instrument = recipe.instruments.at(track.instrument);
  SeededNoise spread(seed);
  const double offset = recipe.humanize * spread.bipolar();
  const double velocity = event.velocity * (recipe.humanize > 0 ? 1.0 - 0.1 * spread.unit() : 1.0);
  // A note on beat 0 may be drawn early; the clamp keeps its attack from falling before the
  // buffer.
  const double start = std::max(0.0, swung(event.beat, recipe.swing) * recipe.secondsPerBeat() + offset);
  const double held = event.length * track.legato * recipe.secondsPerBeat();
  for (size_t n = 0; n < event.frequencies.size(); ++n) {
    for (size_t l = 0; l < instrument.layers.size(); ++l) {
      const LayerSpec& layer = instrument.layers[l];
      VoiceContext voice;
      voice.baseFrequency = event.frequencies[n];
      voice.startSeconds = start;
      // A layer with its own length ignores the note's: length 0.5 with release 0.2 holds for 0.3,
      // so the release ends at 0.5. A negative length means the layer follows the note.
      voice.gate = layer.length >= 0 ? std::max(0.0, layer.length - layer.envelope.release) : held;
      voice.velocity = velocity * track.gain * instrument.gain;
      voice.pan = track.pan;
      // Gives each pitch and layer of the note its own seed, provided an instrument has at most 64
      // layers.
      voice.seed = SeededNoise::derive(seed, n * 64 + l + 1);
      renderLayer(layer, voice, out);
    }
  }
}

// Adds everything past `frames` back onto the start, as the next pass of the loop would hear it.
void foldTail(AudioBuffer& audio, size_t frames) {
  const auto ch = static_cast<size_t>(audio.channels);
  // The modulo lets a tail longer than the loop wrap more than once: with 2 s of bars, sound at
  // 4.5 s lands at 0.5 s. Wrapping by whole frames keeps the channels in place.
  for (size_t i = frames * ch; i < audio.samples.size(); ++i) audio.samples[i % (frames * ch)] += audio.samples[i];
  audio.samples.resize(frames * ch);
}

}  // namespace

AudioBuffer renderMusic(const MusicRecipe& recipe) {
  AudioBuffer out;
  out.sampleRate = recipe.master.sampleRate;
  out.channels = recipe.master.channels;
  const auto frames = static_cast<size_t>(std::llround(recipe.durationSeconds() * out.sampleRate));
  // Without a loop the tail is already part of durationSeconds.
  const auto extra = recipe.loop ? static_cast<size_t>(std::llround(recipe.tail * out.sampleRate)) : 0;
  out.resize(frames + extra);
  for (size_t t = 0; t < recipe.tracks.size(); ++t)
    for (size_t e = 0; e < recipe.tracks[t].events.size(); ++e)
      renderNote(recipe, recipe.tracks[t], recipe.tracks[t].events[e],
                 SeededNoise::derive(recipe.master.seed, (t + 1) * 1000003 + e), out);
  applyEffects(out, recipe.master.effects);
  // Folding follows the effects so that echo and reverb tails wrap too, and precedes the levels so
  // that the peak includes them.
  if (recipe.loop) foldTail(out, frames);
  finishLevels(out, recipe.master);
  return out;
}

}  // namespace ink::tools
