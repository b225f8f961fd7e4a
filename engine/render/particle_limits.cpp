/*
 * Forces a particle system's settings into the allowed ranges, in place, and builds one line of
 * text naming each change. An empty result is how callers learn that nothing was altered.
 */
#include "engine/render/particle_limits.hpp"

#include <algorithm>
#include <sstream>

#include "engine/render/particle_system.hpp"

namespace ink {

namespace {
template <class T>
void clampField(T& value, T lo, T hi, const std::string& name, std::ostringstream& changes) {
  const T clamped = std::clamp(value, lo, hi);
  if (clamped == value) return;
  // The stream position is above zero once something has been written, so only later entries get a
  // separator.
  if (changes.tellp() > 0) changes << ", ";
  changes << name << ' ' << value << " (allowed " << lo << " to " << hi << ")";
  value = clamped;
}
}  // namespace

std::string clampToLimits(ParticleSystem& s) {
  using L = ParticleLimits;
  std::ostringstream changes;
  clampField(s.maxParticles, 0, L::kMaxParticles, "maxParticles", changes);
  clampField(s.rateOverTime, 0.0f, L::kMaxRate, "rateOverTime", changes);
  // Zero and negative durations pass through unchanged; ParticleSystem::simulate ends its emission
  // loop after one pass for them.
  if (s.duration > 0.0f && s.duration < L::kMinDuration) {
    if (changes.tellp() > 0) changes << ", ";
    changes << "duration " << s.duration << " (at least " << L::kMinDuration << ")";
    s.duration = L::kMinDuration;
  }
  for (size_t i = 0; i < s.bursts.size(); ++i) {
    const std::string at = "bursts[" + std::to_string(i) + "].";
    clampField(s.bursts[i].count, 0, L::kMaxParticles, at + "count", changes);
    clampField(s.bursts[i].cycles, 0, L::kMaxBurstCycles, at + "cycles", changes);
  }
  return changes.str();
}

}  // namespace ink
