/*
 * Moves a capsule through the world by code. move() hands the configured sizes and the node's pose
 * to a CapsuleMover, writes the achieved displacement back to the transform and stores velocity
 * and flags. Those flags serve the next move as its grounded state, and simpleMove adds gravity on
 * top of move. Hit listeners run last, when that state is already stored.
 */
#include "engine/physics/character_controller.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/contact_listeners.hpp"
#include "engine/physics/internal/bullet_math.hpp"
#include "engine/physics/internal/capsule_mover.hpp"
#include "engine/physics/physics_world.hpp"

namespace ink {

ShapeDesc CharacterController::shape() const {
  ShapeDesc d;
  d.kind = ShapeDesc::Kind::Capsule;
  d.radius = m_Radius;
  d.height = m_Height;
  return d;
}

void CharacterController::setHeight(float height) {
  m_Height = height;
  changed();
}

void CharacterController::setRadius(float radius) {
  m_Radius = radius;
  changed();
}

uint8_t CharacterController::move(const glm::vec3& delta) {
  if (!body_) {
    log::warning("CharacterController on '" + gameObject().name() + "' can only move while it is active");
    return flags_ = kCollidedNone;
  }
  Transform& t = transform();
  const glm::vec3 start = t.position();
  if (!physics::isFinite(delta) || !physics::isFinite(start)) {
    log::warning("CharacterController on '" + gameObject().name() + "' ignored a move with an invalid delta or pose");
    return flags_ = kCollidedNone;
  }
  // Too short a move keeps the previous flags, so isGrounded does not change. At the default
  // minimum of 0 even a zero delta runs in full, because 0 < 0 is false.
  if (glm::length(delta) < m_MinMoveDistance) return flags_;
  PhysicsWorld& physicsWorld = PhysicsWorld::current();
  physics::WorldImpl& world = physicsWorld.impl();
  world.sync();  // moves made by code this frame block the controller at once
  physics::QueryFilter filter;
  filter.mask = physicsWorld.collisionMaskOf(gameObject().layer());
  filter.ignore = body_;
  filter.ignoreUnder = &t;
  physics::CapsuleSpec spec;
  spec.radius = std::max(m_Radius, 1e-3f);
  // A height below the diameter turns the capsule into a sphere: radius 0.5 and height 0.6 give
  // height 1.0.
  spec.height = std::max(m_Height, 2.0f * spec.radius);
  spec.skin = std::max(m_SkinWidth, 1e-3f);
  spec.stepOffset = std::min(m_StepOffset, spec.height - spec.radius);
  spec.slopeLimitDegrees = m_SlopeLimit;
  const glm::vec3 centre = start + t.rotation() * m_Center;
  const physics::MoveOutcome outcome =
      physics::CapsuleMover(world, filter, spec).move(centre, delta, isGrounded());
  const glm::vec3 achieved = outcome.centre - centre;
  // Applying the displacement alone means the offset of m_Center needs no undoing.
  t.setPosition(start + achieved);
  const float dt = time().deltaTime();
  velocity_ = dt > 0.0f ? achieved / dt : glm::vec3(0.0f);
  flags_ = outcome.flags;
  world.syncBody(*body_);  // queries and triggers see the new pose at once

  // One call per collider touched, after the move, so handlers may move or destroy things freely.
  std::vector<Ref<Collider>> reported;
  const glm::vec3 direction = glm::length(delta) > 0.0f ? glm::normalize(delta) : glm::vec3(0.0f);
  Ref<CharacterController> self(this);
  for (const physics::SweepHit& h : outcome.hits) {
    // Slides and landings can hit one collider several times; its first contact is the one
    // reported.
    if (!h.collider || std::find(reported.begin(), reported.end(), h.collider) != reported.end()) continue;
    reported.emplace_back(h.collider);
    ControllerColliderHit hit{this, h.collider, h.point, h.normal, direction, glm::length(delta)};
    const auto& components = gameObject().components();
    for (size_t i = 0; i < components.size() && self && reported.back(); ++i) {
      auto* b = dynamic_cast<Behaviour*>(components[i].get());
      if (auto* l = dynamic_cast<ControllerHitListener*>(b); l && b->isActiveAndEnabled())
        l->onControllerColliderHit(hit);
    }
    if (!self) break;
  }
  return flags_;
}

bool CharacterController::simpleMove(const glm::vec3& speed) {
  const float dt = time().deltaTime();
  const float g = PhysicsWorld::current().gravity().y;
  // On the ground the speed restarts at one frame of gravity, not zero, so the move still presses
  // down and finds the floor. With g = -9.81 and dt = 0.02 that is -0.196 units per second, about
  // -0.004 units this frame.
  fallSpeed_ = isGrounded() ? g * dt : fallSpeed_ + g * dt;
  move(glm::vec3(speed.x * dt, fallSpeed_ * dt, speed.z * dt));
  return isGrounded();
}

}  // namespace ink
