#pragma once
// Counting particles in trigger volumes. Physics knows the volumes, another module the particles: that module
// registers a ParticleVolumeSource service, and each fixed step the physics world asks it what is inside every
// trigger collider that reports particles, then tells listeners (see ParticleTriggerListener) how many are inside
// and how many came and went since the step before.
#include <cstdint>
#include <functional>
#include <span>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/app/engine.hpp"

namespace ink {

class Behaviour;

// A trigger's shape in world space. Mesh triggers are counted by their bounds.
struct ParticleVolume {
  enum class Kind { Box, Sphere, Capsule };
  Kind kind = Kind::Box;
  glm::vec3 center{0.0f};
  glm::quat rotation{1, 0, 0, 0};
  glm::vec3 halfExtents{0.0f};  // box
  float radius = 0.0f;          // sphere, capsule
  float halfSegment = 0.0f;     // capsule: half the distance between its caps' centres, along its local Y

  bool contains(const glm::vec3& point) const;
  // The world-space box around the volume.
  glm::vec3 boundsMin() const;
  glm::vec3 boundsMax() const;
};

class ParticleVolumeSource : public Service {
 public:
  // The ids of one system's live particles inside a volume; an id stays with its particle for the particle's life.
  using Report = std::function<void(Behaviour& system, std::span<const uint32_t> ids)>;
  // Calls `report` once for each particle system with live particles inside `volume`.
  virtual void forEachInside(const ParticleVolume& volume, const Report& report) = 0;
};

}  // namespace ink
