#pragma once
// The building blocks a sound recipe describes: layers of oscillators with envelopes, filters and effects.
#include <cstdint>
#include <vector>

#include "tools/toolkit/biquad.hpp"
#include "tools/toolkit/echo.hpp"
#include "tools/toolkit/reverb.hpp"

namespace ink::tools {

// Pluck: a plucked string (a seeded burst circulating in a damped delay line tuned to the frequency at the pluck).
enum class Wave { Sine, Square, Saw, Triangle, WhiteNoise, PinkNoise, BrownNoise, Pluck };

// Linear attack to 1, decay to `sustain`, held while the gate is open, then a linear release to 0.
struct Envelope {
  double attack = 0.005;
  double decay = 0.0;
  double sustain = 1.0;
  double release = 0.05;
};

// A point of the pitch curve: `semitones` above the layer's base frequency at `time` seconds into the layer.
struct PitchPoint {
  double time = 0.0;
  double semitones = 0.0;
};

struct FilterSpec {
  bool enabled = false;
  FilterKind kind = FilterKind::LowPass;
  double cutoff = 1000.0;
  double cutoffEnd = 1000.0;  // reached at the end of the layer (log-linear sweep)
  double q = 0.707;
};

// A slow periodic (or, for jitter, seeded random) modulation.
struct Modulation {
  double rate = 0.0;   // Hz
  double depth = 0.0;  // cents for vibrato, semitones for jitter, 0..1 for tremolo
};

struct LayerSpec {
  Wave wave = Wave::Sine;
  double frequency = 440.0;  // Hz for a sound effect; a ratio of the note's frequency inside an instrument
  double detuneCents = 0.0;
  double duty = 0.5;  // square waves only
  std::vector<PitchPoint> pitch;
  Modulation vibrato, jitter, tremolo;
  Envelope envelope;
  double start = 0.0;    // seconds after the sound (or note) begins
  double length = -1.0;  // seconds including the release; below 0 means "to the end"
  double gain = 1.0;
  double pan = 0.0;    // -1 left .. 1 right
  double drive = 0.0;  // soft-clip distortion amount, 0 = clean
  FilterSpec filter;
};

struct EffectsSpec {
  FilterSpec lowPass;
  FilterSpec highPass;
  double drive = 0.0;
  EchoSettings echo;
  ReverbSettings reverb;
};

}  // namespace ink::tools
