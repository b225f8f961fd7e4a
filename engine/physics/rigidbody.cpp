/*
 * Keeps the body's settings in fields and passes them on to a Bullet body that the physics world
 * builds and owns. Enabling registers the component with the world; disabling or destroying it
 * takes it out again. Setters for mass, drag, gravity, kinematic state and constraints store the
 * value, then have an existing body rebuilt. Velocities and forces go straight to the Bullet body,
 * but only while it is live and dynamic: otherwise velocities wait in the pending fields and
 * forces are dropped.
 */
#include "engine/physics/rigidbody.hpp"

#include "engine/core/game_object.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/internal/bullet_math.hpp"
#include "engine/physics/internal/world_impl.hpp"
#include "engine/physics/physics_world.hpp"

namespace ink {
namespace {

using physics::isFinite;
using physics::toBt;
using physics::toGlm;

// A false result makes the caller drop the whole call, so a NaN or infinity never reaches Bullet,
// where it would spread into the body's pose.
bool validInput(const Rigidbody& rb, const glm::vec3& v, const char* what) {
  if (isFinite(v)) return true;
  log::warning("Rigidbody on '" + rb.gameObject().name() + "' ignored an invalid " + what);
  return false;
}

// Anything below `least`, NaN and infinity included, becomes `least`. A mass of 0 turns into 1e-7,
// because Bullet takes zero mass to mean a static body; a drag of -2 turns into 0.
float clampedNonNegative(const Rigidbody& rb, float v, float least, const char* what) {
  if (std::isfinite(v) && v >= least) return v;
  log::warning("Rigidbody on '" + rb.gameObject().name() + "' has an invalid " + what + " (" + std::to_string(v) +
               "); using " + std::to_string(least));
  return least;
}

}  // namespace

Rigidbody::~Rigidbody() {
  if (!body_) return;
  // The engine or its physics world may be gone before this object is, so both are looked up and a
  // missing one skips the removal.
  if (Engine* e = Engine::tryCurrent())
    if (PhysicsWorld* w = e->findService<PhysicsWorld>()) w->impl().removeRigidbody(*this);
}

void Rigidbody::onEnable() {
  // Reflected fields are written without going through setMass, so the mass is checked again
  // before the world sees it.
  m_Mass = clampedNonNegative(*this, m_Mass, 1e-7f, "mass");
  PhysicsWorld::current().impl().addRigidbody(*this);
}

void Rigidbody::onDisable() {
  if (Engine* e = Engine::tryCurrent())
    if (PhysicsWorld* w = e->findService<PhysicsWorld>()) w->impl().removeRigidbody(*this);
}

// The rebuild is handed no new value, so setters must store their field before calling this.
void Rigidbody::changed() {
  if (body_) PhysicsWorld::current().impl().rebuild(*body_);
}

// A body can exist without its Bullet part. Callers use rigid() unchecked, so they must get the
// body from here.
physics::Body* Rigidbody::liveBody() const { return body_ && body_->rigid() ? body_ : nullptr; }

void Rigidbody::setMass(float mass) {
  m_Mass = clampedNonNegative(*this, mass, 1e-7f, "mass");
  changed();
}
void Rigidbody::setDrag(float drag) {
  m_Drag = clampedNonNegative(*this, drag, 0.0f, "drag");
  changed();
}
void Rigidbody::setAngularDrag(float drag) {
  m_AngularDrag = clampedNonNegative(*this, drag, 0.0f, "angular drag");
  changed();
}
void Rigidbody::setUseGravity(bool use) {
  m_UseGravity = use;
  changed();
}
void Rigidbody::setKinematic(bool kinematic) {
  m_IsKinematic = kinematic;
  changed();
}
void Rigidbody::setConstraints(uint8_t constraints) {
  m_Constraints = constraints;
  changed();
}

glm::vec3 Rigidbody::velocity() const {
  physics::Body* b = liveBody();
  return b ? toGlm(b->rigid()->getLinearVelocity()) : pendingVelocity_;
}

void Rigidbody::setVelocity(const glm::vec3& v) {
  if (!validInput(*this, v, "velocity")) return;
  physics::Body* b = liveBody();
  if (!b || !b->dynamic) {
    pendingVelocity_ = v;
    return;
  }
  btRigidBody& r = *b->rigid();
  // Bullet applies the axis factor to forces but not to a velocity set directly. With factor (1,
  // 0, 1), a velocity of (3, 2, 0) becomes (3, 0, 0).
  r.setLinearVelocity(toBt(v) * r.getLinearFactor());
  // A sleeping body is not moved by the step, so it has to be woken for the velocity to show.
  r.activate(true);
}

glm::vec3 Rigidbody::angularVelocity() const {
  physics::Body* b = liveBody();
  return b ? toGlm(b->rigid()->getAngularVelocity()) : pendingAngularVelocity_;
}

void Rigidbody::setAngularVelocity(const glm::vec3& w) {
  if (!validInput(*this, w, "angular velocity")) return;
  physics::Body* b = liveBody();
  if (!b || !b->dynamic) {
    pendingAngularVelocity_ = w;
    return;
  }
  btRigidBody& r = *b->rigid();
  r.setAngularVelocity(toBt(w) * r.getAngularFactor());
  r.activate(true);
}

glm::vec3 Rigidbody::worldCenterOfMass() const {
  physics::Body* b = liveBody();
  return b ? toGlm(b->rigid()->getCenterOfMassPosition()) : transform().position();
}

void Rigidbody::addForce(const glm::vec3& force, ForceMode mode) {
  physics::Body* b = liveBody();
  if (!validInput(*this, force, "force") || !b || !b->dynamic) return;
  btRigidBody& r = *b->rigid();
  const btVector3 f = toBt(force);
  // With mass 2 and a value of 10, Force accelerates by 5, Acceleration by 10 since the mass
  // cancels out, Impulse adds 5 to the velocity at once and VelocityChange adds 10.
  switch (mode) {
    case ForceMode::Force: r.applyCentralForce(f); break;
    case ForceMode::Acceleration: r.applyCentralForce(f * m_Mass); break;
    case ForceMode::Impulse: r.applyCentralImpulse(f); break;
    case ForceMode::VelocityChange: r.setLinearVelocity(r.getLinearVelocity() + f * r.getLinearFactor()); break;
  }
  r.activate(true);
}

void Rigidbody::addTorque(const glm::vec3& torque, ForceMode mode) {
  physics::Body* b = liveBody();
  if (!validInput(*this, torque, "torque") || !b || !b->dynamic) return;
  btRigidBody& r = *b->rigid();
  const btVector3 t = toBt(torque);
  switch (mode) {
    case ForceMode::Force: r.applyTorque(t); break;
    case ForceMode::Impulse: r.applyTorqueImpulse(t); break;
    case ForceMode::Acceleration:
      // Adds one fixed step's worth of spin directly, leaving out the inertia tensor: 5 with a
      // step of 0.02 adds 0.1 radians per second.
      r.setAngularVelocity(r.getAngularVelocity() + t * r.getAngularFactor() * time().fixedDeltaTime());
      break;
    case ForceMode::VelocityChange: r.setAngularVelocity(r.getAngularVelocity() + t * r.getAngularFactor()); break;
  }
  r.activate(true);
}

void Rigidbody::addForceAtPosition(const glm::vec3& force, const glm::vec3& position, ForceMode mode) {
  physics::Body* b = liveBody();
  if (!validInput(*this, force, "force") || !validInput(*this, position, "position") || !b || !b->dynamic) return;
  btRigidBody& r = *b->rigid();
  // Bullet wants the lever arm from the centre of mass, not a world point; a force off the centre
  // also turns the body.
  const btVector3 rel = toBt(position) - r.getCenterOfMassPosition();
  const btVector3 f = toBt(force);
  switch (mode) {
    case ForceMode::Force: r.applyForce(f, rel); break;
    case ForceMode::Acceleration: r.applyForce(f * m_Mass, rel); break;
    case ForceMode::Impulse: r.applyImpulse(f, rel); break;
    case ForceMode::VelocityChange: r.applyImpulse(f * m_Mass, rel); break;
  }
  r.activate(true);
}

void Rigidbody::addExplosionForce(float force, const glm::vec3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
  physics::Body* b = liveBody();
  if (!std::isfinite(force) || !std::isfinite(radius) || !std::isfinite(upwardsModifier) ||
      !validInput(*this, position, "explosion position") || !b || !b->dynamic)
    return;
  btVector3 lo, hi;
  b->rigid()->getAabb(lo, hi);
  // A blast inside the bounds is its own nearest point, so the distance is 0 and the force is
  // full. At distance 4 with radius 10, a force of 500 becomes 300.
  const glm::vec3 nearest = glm::clamp(position, toGlm(lo), toGlm(hi));
  const float distance = glm::length(nearest - position);
  if (radius > 0.0f && distance >= radius) return;
  const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
  glm::vec3 direction = worldCenterOfMass() - (position - glm::vec3(0.0f, upwardsModifier, 0.0f));
  const float len = glm::length(direction);
  // A centre lying on the lowered origin has no direction to normalise, so the push goes straight
  // up.
  direction = len > 1e-6f ? direction / len : glm::vec3(0.0f, 1.0f, 0.0f);
  addForce(direction * (force * falloff), mode);
}

void Rigidbody::movePosition(const glm::vec3& position) {
  if (validInput(*this, position, "position")) transform().setPosition(position);
}

void Rigidbody::moveRotation(const glm::quat& rotation) {
  // An invalid rotation is dropped without a warning. Normalising keeps a scaled quaternion a pure
  // rotation.
  if (physics::isFinite(rotation)) transform().setRotation(glm::normalize(rotation));
}

bool Rigidbody::isSleeping() const {
  physics::Body* b = liveBody();
  return b && b->dynamic && !b->rigid()->isActive();
}

void Rigidbody::sleep() {
  physics::Body* b = liveBody();
  if (!b || !b->dynamic) return;
  btRigidBody& r = *b->rigid();
  r.setLinearVelocity(btVector3(0, 0, 0));
  r.setAngularVelocity(btVector3(0, 0, 0));
  // Forced, because Bullet's plain setter ignores the request on bodies whose deactivation is
  // disabled.
  r.forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::wakeUp() {
  if (physics::Body* b = liveBody()) b->rigid()->activate(true);
}

}  // namespace ink
