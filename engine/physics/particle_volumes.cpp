/*
 * Tests points against a box, sphere or capsule in world space and finds the axis-aligned box
 * around it. Spheres need only a distance; the other kinds first turn the point into the volume's
 * local frame.
 */
#include "engine/physics/particle_volumes.hpp"

#include <algorithm>

#include <glm/geometric.hpp>

namespace ink {

bool ParticleVolume::contains(const glm::vec3& point) const {
  if (kind == Kind::Sphere) {
    const glm::vec3 d = point - center;
    return glm::dot(d, d) <= radius * radius;
  }
  const glm::vec3 local = glm::inverse(rotation) * (point - center);
  if (kind == Kind::Box)
    return std::abs(local.x) <= halfExtents.x && std::abs(local.y) <= halfExtents.y &&
           std::abs(local.z) <= halfExtents.z;
  // Clamping Y gives the nearest point of the capsule's axis segment.
  const glm::vec3 d = local - glm::vec3(0.0f, std::clamp(local.y, -halfSegment, halfSegment), 0.0f);
  return glm::dot(d, d) <= radius * radius;
}

namespace {

glm::vec3 reach(const ParticleVolume& v) {
  if (v.kind == ParticleVolume::Kind::Sphere) return glm::vec3(v.radius);
  const glm::mat3 r = glm::mat3_cast(v.rotation);
  if (v.kind == ParticleVolume::Kind::Capsule) return glm::abs(r[1]) * v.halfSegment + glm::vec3(v.radius);
  // Each column is a local axis in world space: half extents (2, 1, 1) turned 90 degrees about Z
  // reach (1, 2, 1).
  return glm::abs(r[0]) * v.halfExtents.x + glm::abs(r[1]) * v.halfExtents.y + glm::abs(r[2]) * v.halfExtents.z;
}

}  // namespace

glm::vec3 ParticleVolume::boundsMin() const { return center - reach(*this); }
glm::vec3 ParticleVolume::boundsMax() const { return center + reach(*this); }

}  // namespace ink
