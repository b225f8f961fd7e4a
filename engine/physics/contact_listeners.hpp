#pragma once
// Interfaces behaviours inherit to hear about contacts of colliders on their object (or under their rigidbody).
// The physics world finds them with dynamic_cast; the core has no physics hooks.
#include "engine/physics/physics_types.hpp"

namespace ink {

class TriggerListener {
 public:
  virtual ~TriggerListener() = default;
  virtual void onTriggerEnter(Collider& /*other*/) {}
  virtual void onTriggerStay(Collider& /*other*/) {}
  virtual void onTriggerExit(Collider& /*other*/) {}
};

class CollisionListener {
 public:
  virtual ~CollisionListener() = default;
  virtual void onCollisionEnter(const Collision& /*collision*/) {}
  virtual void onCollisionStay(const Collision& /*collision*/) {}
  virtual void onCollisionExit(const Collision& /*collision*/) {}
};

// Called on the controller's own object, once per solid collider touched during a move, after the move.
class ControllerHitListener {
 public:
  virtual ~ControllerHitListener() = default;
  virtual void onControllerColliderHit(const ControllerColliderHit& /*hit*/) {}
};

// Called each fixed step, on the trigger's object and on the particle system's object, for every particle system with
// particles inside a trigger collider that reports particles, or with particles gone from it since the step before.
class ParticleTriggerListener {
 public:
  virtual ~ParticleTriggerListener() = default;
  virtual void onParticleTrigger(const ParticleTriggerReport& /*report*/) {}
};

}  // namespace ink
