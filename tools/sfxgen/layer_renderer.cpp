/*
 * Renders one voice sample by sample and adds it to the buffer, so layers and notes mix by sharing
 * that buffer. Time `t` counts from the start of the layer and drives pitch, filter sweep and
 * envelope, while `first` only places the result. The oscillator, jitter and filter carry state
 * between samples, so samples must be computed in order.
 */
#include "tools/sfxgen/layer_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "tools/sfxgen/envelope.hpp"
#include "tools/sfxgen/oscillator.hpp"
#include "tools/toolkit/biquad.hpp"

namespace ink::tools {

namespace {

// In samples: at 44100 Hz a swept cutoff moves about every 0.36 ms.
constexpr int kFilterUpdateEvery = 16;

double sweptCutoff(const FilterSpec& f, double progress) {
  return f.cutoff * std::pow(f.cutoffEnd / f.cutoff, std::clamp(progress, 0.0, 1.0));
}

}  // namespace

// Dividing by tanh(k) maps an input of 1 to 1 at any drive, while quieter samples are raised:
// drive 0.1 gives k = 2 and turns 0.5 into about 0.79.
double softClip(double x, double drive) {
  if (drive <= 0.0) return x;
  const double k = 1.0 + drive * 10.0;
  return std::tanh(k * x) / std::tanh(k);
}

void renderLayer(const LayerSpec& layer, const VoiceContext& voice, AudioBuffer& out) {
  const double rate = out.sampleRate;
  const double total = voice.gate + layer.envelope.release;
  if (total <= 0.0) return;
  const auto first = static_cast<int64_t>(std::llround((voice.startSeconds + layer.start) * rate));
  const auto count = static_cast<int64_t>(std::llround(total * rate));

  // Oscillator and jitter get different streams derived from the voice's seed, so the same seed
  // repeats both without tying one to the other.
  Oscillator osc(layer.wave, layer.duty, SeededNoise::derive(voice.seed, 1));
  SmoothRandom jitter(SeededNoise::derive(voice.seed, 2));
  std::optional<Biquad> filter;
  if (layer.filter.enabled) filter.emplace(layer.filter.kind, rate, layer.filter.cutoff, layer.filter.q);
  double left = 1.0, right = 1.0;
  panGains(layer.pan + voice.pan, left, right);
  const double base = voice.baseFrequency * layer.frequency;
  const double gain = layer.gain * voice.velocity;

  for (int64_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / rate;
    double semis = pitchAt(layer.pitch, t) + layer.detuneCents / 100.0;
    if (layer.vibrato.depth != 0.0)
      semis += layer.vibrato.depth / 100.0 * std::sin(2.0 * std::numbers::pi * layer.vibrato.rate * t);
    if (layer.jitter.depth != 0.0) semis += layer.jitter.depth * jitter.next(layer.jitter.rate, rate);
    double s = softClip(osc.next(base * std::exp2(semis / 12.0), rate), layer.drive);
    if (filter) {
      if (i % kFilterUpdateEvery == 0 && layer.filter.cutoffEnd != layer.filter.cutoff)
        filter->setCutoff(sweptCutoff(layer.filter, t / total));
      s = filter->process(s);
    }
    double amp = envelopeAt(layer.envelope, t, voice.gate) * gain;
    if (layer.tremolo.depth != 0.0)
      amp *= 1.0 - layer.tremolo.depth * (0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * layer.tremolo.rate * t));
    const int64_t frame = first + i;
    // Samples before the buffer are dropped only after being computed, so the oscillator and
    // filter reach frame 0 in the right state.
    if (frame < 0) continue;
    if (frame >= static_cast<int64_t>(out.frames())) break;
    const auto f = static_cast<size_t>(frame);
    // Mono output ignores pan altogether, so a panned layer keeps its level there.
    if (out.channels == 1) {
      out.at(f, 0) += static_cast<float>(s * amp);
    } else {
      out.at(f, 0) += static_cast<float>(s * amp * left);
      out.at(f, 1) += static_cast<float>(s * amp * right);
    }
  }
}

}  // namespace ink::tools
