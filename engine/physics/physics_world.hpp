#pragma once
// The engine's physics world (a Bullet world behind a pimpl): steps each fixed step, syncs transforms both ways,
// reports contacts to behaviours, and answers ray, shape and overlap queries.
//
// Queries see colliders as of the last step, plus anything enabled or changed since (moving a node by code is
// picked up at the next step, or at once after syncTransforms()).
#include <cmath>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/app/engine.hpp"
#include "engine/physics/physics_types.hpp"

namespace ink {

namespace physics {
struct WorldImpl;
}

class PhysicsWorld : public Service {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  static PhysicsWorld& current();

  glm::vec3 gravity() const;
  void setGravity(const glm::vec3& gravity);

  // The layer collision matrix; every pair collides by default.
  void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
  void ignoreLayerCollision(std::string_view layerA, std::string_view layerB, bool ignore = true);
  bool getIgnoreLayerCollision(int layerA, int layerB) const;
  LayerMask collisionMaskOf(int layer) const;

  bool queriesHitTriggers = true;

  // One simulation step of `dt` seconds: sync, simulate, write back, report contacts.
  void step(float dt);
  // Applies moves of nodes made by code since the last step to their colliders now.
  void syncTransforms();

  using Mask = LayerMask;
  using QTI = QueryTriggerInteraction;
  std::optional<RaycastHit> raycast(const glm::vec3& origin, glm::vec3 direction,
                                    float maxDistance = INFINITY, Mask mask = kDefaultRaycastLayers,
                                    QTI triggers = QTI::UseGlobal);
  // Every collider along the ray, nearest first, one hit per collider.
  std::vector<RaycastHit> raycastAll(const glm::vec3& origin, glm::vec3 direction,
                                     float maxDistance = INFINITY, Mask mask = kDefaultRaycastLayers,
                                     QTI triggers = QTI::UseGlobal);
  std::optional<RaycastHit> sphereCast(const glm::vec3& origin, float radius, glm::vec3 direction,
                                       float maxDistance = INFINITY, Mask mask = kDefaultRaycastLayers,
                                       QTI triggers = QTI::UseGlobal);
  std::vector<Collider*> overlapSphere(const glm::vec3& center, float radius, Mask mask = kDefaultRaycastLayers,
                                       QTI triggers = QTI::UseGlobal);
  std::vector<Collider*> overlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                    const glm::quat& rotation = glm::quat(1, 0, 0, 0),
                                    Mask mask = kDefaultRaycastLayers, QTI triggers = QTI::UseGlobal);
  bool checkSphere(const glm::vec3& center, float radius, Mask mask = kDefaultRaycastLayers,
                   QTI triggers = QTI::UseGlobal);

  physics::WorldImpl& impl() { return *impl_; }

 private:
  std::unique_ptr<physics::WorldImpl> impl_;
};

}  // namespace ink
