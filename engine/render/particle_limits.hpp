#pragma once
// What one particle system may ask for. A scene file can set any number; beyond these a system would take gigabytes
// or a whole frame, so the values are clamped (with one warning per system).
#include <string>

namespace ink {

class ParticleSystem;

struct ParticleLimits {
  static constexpr int kMaxParticles = 100000;        // alive at once
  static constexpr float kMaxRate = 100000.0f;        // emitted per second
  static constexpr int kMaxBurstCycles = 1000;
  static constexpr float kMinDuration = 0.001f;       // of one emission cycle, when positive
  static constexpr int kMaxCyclesPerStep = 1000;      // emission cycles one simulation step may run through
};

// Brings the system's settings within the limits; returns what was changed ("maxParticles 2147483647 > 100000"),
// empty when nothing was.
std::string clampToLimits(ParticleSystem& system);

}  // namespace ink
