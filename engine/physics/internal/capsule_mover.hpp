#pragma once
// Collide-and-slide of an upright capsule through the world: out of anything it was put into, step up, slide
// sideways, settle down.
#include <vector>

#include "engine/physics/internal/world_impl.hpp"

namespace ink::physics {

struct CapsuleSpec {
  float radius = 0.5f;
  float height = 2.0f;  // total, caps included
  float skin = 0.08f;
  float stepOffset = 0.3f;
  float slopeLimitDegrees = 45.0f;
};

struct MoveOutcome {
  glm::vec3 centre{0.0f};
  uint8_t flags = kCollidedNone;
  std::vector<SweepHit> hits;
};

class CapsuleMover {
 public:
  CapsuleMover(WorldImpl& world, const QueryFilter& filter, const CapsuleSpec& spec);
  MoveOutcome move(const glm::vec3& centre, const glm::vec3& delta, bool wasGrounded) const;

 private:
  struct Advance {
    glm::vec3 position;
    std::optional<SweepHit> hit;
  };
  // Pushes the capsule out of solids it sinks into (warped there, or something moved into it), to the skin's gap.
  glm::vec3 depenetrate(glm::vec3 centre, MoveOutcome& out) const;
  // Moves along `motion` until a solid, stopping the skin short of it.
  Advance advance(const glm::vec3& from, const glm::vec3& motion) const;
  glm::vec3 slideSideways(glm::vec3 position, const glm::vec3& motion, MoveOutcome& out) const;
  glm::vec3 moveVertically(glm::vec3 position, float dy, MoveOutcome& out) const;
  // The walkable-ness of the surface under a landing contact (not the edge the round bottom rests on).
  bool walkableUnder(const SweepHit& hit, const glm::vec3& centre) const;
  bool walkable(const glm::vec3& normal) const { return normal.y >= cosLimit_; }

  WorldImpl& world_;
  QueryFilter filter_;
  CapsuleSpec spec_;
  mutable btCapsuleShape shape_;  // Bullet's contact test takes it non-const
  float cosLimit_;
};

}  // namespace ink::physics
