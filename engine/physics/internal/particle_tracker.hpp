#pragma once
// Keeps, for each trigger that reports particles and each particle system with particles in it, the ids inside at
// the last step, to tell what entered and what left; then reports to both sides.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/physics/particle_volumes.hpp"
#include "engine/physics/physics_types.hpp"

namespace ink::physics {

struct Body;
struct WorldImpl;

class ParticleTracker {
 public:
  // One fixed step: counts every reporting trigger of `world` through `source`, then calls the listeners.
  void update(WorldImpl& world, ParticleVolumeSource& source);

 private:
  struct Inside {
    Ref<Collider> trigger;
    Ref<Behaviour> system;
    std::vector<uint32_t> ids;  // sorted
    uint32_t seen = 0;
  };
  void count(Collider& trigger, const ParticleVolume& volume, ParticleVolumeSource& source,
             std::vector<ParticleTriggerReport>& reports);
  static void deliver(const ParticleTriggerReport& report, const Ref<Collider>& trigger, const Ref<Behaviour>& system);

  std::map<std::pair<const Collider*, const Behaviour*>, Inside> inside_;
  uint32_t step_ = 0;
};

// The world-space volume of a trigger body; false for a body that is not a reporting trigger in the world.
bool particleVolumeOf(const Body& body, ParticleVolume& volume);

}  // namespace ink::physics
