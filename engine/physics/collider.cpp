/*
 * Keeps a collider's presence in the physics world in step with its enabled state and settings.
 * Enabling adds it, disabling or destruction removes it, and a setter stores its value before the
 * world builds the shape again. A null body_ means there is nothing to update.
 */
#include "engine/physics/collider.hpp"

#include "engine/core/game_object.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/internal/bullet_math.hpp"
#include "engine/physics/internal/world_impl.hpp"
#include "engine/physics/physics_world.hpp"

namespace ink {
namespace {

// Null when there is no engine or physics world, so a late destruction skips the removal.
physics::WorldImpl* worldIfAny() {
  Engine* engine = Engine::tryCurrent();
  PhysicsWorld* world = engine ? engine->findService<PhysicsWorld>() : nullptr;
  return world ? &world->impl() : nullptr;
}

}  // namespace

Collider::~Collider() {
  if (body_)
    if (physics::WorldImpl* w = worldIfAny()) w->removeCollider(*this, false);
}

void Collider::onEnable() { PhysicsWorld::current().impl().addCollider(*this); }

void Collider::onDisable() {
  if (physics::WorldImpl* w = worldIfAny()) w->removeCollider(*this);
}

void Collider::changed() {
  if (!body_) return;
  physics::WorldImpl& w = PhysicsWorld::current().impl();
  // A body with a rigidbody may hold several colliders, so it is rebuilt in place; a lone collider
  // is taken out and added again.
  if (body_->rigidbody) return w.rebuild(*body_);
  w.removeCollider(*this, false);
  w.addCollider(*this);
}

void Collider::setTrigger(bool trigger) {
  if (m_IsTrigger == trigger) return;
  m_IsTrigger = trigger;
  if (!body_) return;
  // Solid and trigger contacts are reported differently: end the old kind first.
  physics::WorldImpl& w = PhysicsWorld::current().impl();
  w.removeCollider(*this, true);
  w.addCollider(*this);
}

void Collider::setCenter(const glm::vec3& center) {
  if (!physics::isFinite(center)) {
    log::warning("Collider on '" + gameObject().name() + "' ignored an invalid centre");
    return;
  }
  m_Center = center;
  changed();
}

void Collider::setMaterial(const PhysicMaterial& material) {
  m_Material = material;
  changed();
}

Rigidbody* Collider::attachedRigidbody() const { return body_ ? body_->rigidbody : nullptr; }

}  // namespace ink
