/*
 * Computes amplitude, pitch offset and stereo gains from the arguments alone, with no stored
 * state, so a caller may sample at any time and in any order.
 */
#include "tools/sfxgen/envelope.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ink::tools {

namespace {

double heldLevel(const Envelope& env, double t) {
  if (t < env.attack) return t / env.attack;
  const double intoDecay = t - env.attack;
  if (intoDecay < env.decay) return 1.0 + (env.sustain - 1.0) * (intoDecay / env.decay);
  return env.sustain;
}

}  // namespace

double envelopeAt(const Envelope& env, double t, double gate) {
  if (t < 0.0) return 0.0;
  if (t < gate) return heldLevel(env, t);
  if (env.release <= 0.0) return 0.0;
  const double intoRelease = t - gate;
  if (intoRelease >= env.release) return 0.0;
  // The release falls from the level reached at the gate, not from `sustain`, so there is no jump:
  // attack 0.1 with gate 0.05 releases from 0.5.
  return heldLevel(env, gate) * (1.0 - intoRelease / env.release);
}

double pitchAt(const std::vector<PitchPoint>& points, double t) {
  if (points.empty()) return 0.0;
  if (t <= points.front().time) return points.front().semitones;
  for (size_t i = 1; i < points.size(); ++i) {
    const auto& a = points[i - 1];
    const auto& b = points[i];
    // Here a.time <= t < b.time, so the divisor is positive even when two points share a time to
    // make a step.
    if (t < b.time) return a.semitones + (b.semitones - a.semitones) * (t - a.time) / (b.time - a.time);
  }
  return points.back().semitones;
}

void panGains(double pan, double& left, double& right) {
  // The centre gives both sides gain 1; hard left gives about 1.414 and 0.
  const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * std::numbers::pi / 4.0;
  left = std::cos(angle) * std::numbers::sqrt2;
  right = std::sin(angle) * std::numbers::sqrt2;
}

}  // namespace ink::tools
