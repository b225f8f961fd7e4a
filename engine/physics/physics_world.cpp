/*
 * Checks and converts the arguments of callers, passes them to the Bullet world in impl_, and
 * wraps its answers in engine types. Casts share prepareCast() and toHit(): the first fixes the
 * length of the ray, the second takes the distance worked out from the hit's fraction of that
 * length. Layer rules live in one bit mask per layer, kept symmetric. step() runs the simulation
 * and everything that depends on its result, in a fixed order.
 */
#include "engine/physics/physics_world.hpp"

#include "engine/core/game_object.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/internal/bullet_math.hpp"
#include "engine/physics/internal/world_impl.hpp"

namespace ink {
namespace {

// Bullet works in single precision: longer casts lose their resolution.
constexpr float kMaxCastDistance = 10000.0f;

// The global flag is read at each query, so changing it affects the next one.
bool hitsTriggers(const PhysicsWorld& w, QueryTriggerInteraction q) {
  return q == QueryTriggerInteraction::UseGlobal ? w.queriesHitTriggers : q == QueryTriggerInteraction::Collide;
}

// A usable cast: a finite origin, a non-zero direction (normalised) and a clamped length.
bool prepareCast(const glm::vec3& origin, glm::vec3& direction, float& maxDistance) {
  // Only NaN is refused for the distance: infinity is the default argument and is clamped below.
  if (!physics::isFinite(origin) || !physics::isFinite(direction) || std::isnan(maxDistance)) {
    log::warning("Physics: ignored a cast with an invalid origin, direction or distance");
    return false;
  }
  const float len = glm::length(direction);
  // A direction this short cannot be normalised reliably. No warning here: the caller just sees a
  // miss.
  if (len < 1e-8f || maxDistance <= 0.0f) return false;
  // Unit length makes maxDistance a world distance: direction (0, 0, 5) with distance 10 casts 10
  // units, not 50.
  direction /= len;
  maxDistance = std::min(maxDistance, kMaxCastDistance);
  return true;
}

// The distance comes from the caller, since the sweep result holds only a fraction: 0.25 of a 20
// unit cast is 5.
RaycastHit toHit(const physics::SweepHit& h, const glm::vec3& point, float distance) {
  RaycastHit hit;
  hit.point = point;
  hit.normal = h.normal;
  hit.distance = distance;
  hit.collider = h.collider;
  hit.rigidbody = h.rigidbody;
  return hit;
}

}  // namespace

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<physics::WorldImpl>()) {}
// Defined here because deleting impl_ needs the complete WorldImpl, which the header only
// declares.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::current() { return Engine::current().service<PhysicsWorld>(); }

glm::vec3 PhysicsWorld::gravity() const { return impl_->gravity; }

void PhysicsWorld::setGravity(const glm::vec3& gravity) {
  if (!physics::isFinite(gravity)) {
    log::warning("Physics: ignored an invalid gravity");
    return;
  }
  impl_->gravity = gravity;
  impl_->world.setGravity(physics::toBt(gravity));
  // Bullet keeps gravity on each rigid body too, so dynamic bodies that use gravity are given the
  // new value one by one.
  for (auto& body : impl_->bodies)
    if (btRigidBody* r = body->rigid(); r && body->dynamic && body->rigidbody->useGravity()) {
      r->setGravity(physics::toBt(gravity));
      // A sleeping body is not simulated and would stay at rest despite the new gravity.
      r->activate(true);
    }
}

void PhysicsWorld::ignoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a >= 32 || b < 0 || b >= 32) {
    log::warning("Physics: layer collision between unknown layers " + std::to_string(a) + " and " + std::to_string(b));
    return;
  }
  // Changes one direction of the pair. Ignoring 8 and 9 clears bit 9 of masks[8] and bit 8 of
  // masks[9], so either side gives the same answer.
  auto set = [&](int x, int y) {
    if (ignore)
      impl_->masks[x] &= ~(1u << y);
    else
      impl_->masks[x] |= 1u << y;
  };
  set(a, b);
  set(b, a);
  for (size_t i = 0; i < impl_->bodies.size(); ++i) {
    physics::Body& body = *impl_->bodies[i];
    // Bodies already in the world need their filter brought in line with the changed masks; other
    // layers are unaffected.
    if (body.layer == a || body.layer == b) impl_->updateFilter(body);
  }
}

void PhysicsWorld::ignoreLayerCollision(std::string_view a, std::string_view b, bool ignore) {
  const int la = layers::nameToLayer(a), lb = layers::nameToLayer(b);
  if (la < 0 || lb < 0) {
    // When both names are unknown, only the first is reported.
    log::warning("Physics: unknown layer '" + std::string(la < 0 ? a : b) + "' in the collision matrix");
    return;
  }
  ignoreLayerCollision(la, lb, ignore);
}

bool PhysicsWorld::getIgnoreLayerCollision(int a, int b) const {
  if (a < 0 || a >= 32 || b < 0 || b >= 32) return false;
  return !((impl_->masks[a] >> b) & 1u);
}

LayerMask PhysicsWorld::collisionMaskOf(int layer) const {
  return layer >= 0 && layer < 32 ? LayerMask{impl_->masks[layer]} : LayerMask{};
}

void PhysicsWorld::step(float dt) {
  // Written as a negation so that NaN is refused along with zero and negative steps.
  if (!(dt > 0.0f) || !std::isfinite(dt)) return;
  // Moves made by code must reach the bodies before they are simulated, or the write-back would
  // work from old poses.
  impl_->sync();
  impl_->optimizeIfNeeded();
  // With zero substeps Bullet advances once by exactly dt instead of keeping its own time
  // accumulator; the engine's fixed step already sets the rate.
  impl_->world.stepSimulation(dt, 0, dt);
  impl_->writeBack();
  ++impl_->stepCount;
  // Contacts and particles come after the write-back, so node transforms already hold this step's
  // result.
  impl_->contacts.collect(impl_->dispatcher);
  // Particle counting is optional: without a running engine or a registered source it is skipped.
  if (Engine* engine = Engine::tryCurrent())
    if (auto* source = engine->findService<ParticleVolumeSource>()) impl_->particles.update(*impl_, *source);
}

void PhysicsWorld::syncTransforms() { impl_->sync(); }

std::optional<RaycastHit> PhysicsWorld::raycast(const glm::vec3& origin, glm::vec3 direction, float maxDistance,
                                                Mask mask, QTI triggers) {
  if (!prepareCast(origin, direction, maxDistance)) return std::nullopt;
  physics::QueryFilter filter{mask, hitsTriggers(*this, triggers)};
  // The end point uses the clamped length, and the fraction below must be multiplied by that same
  // length.
  auto h = impl_->ray(origin, origin + direction * maxDistance, filter);
  if (!h) return std::nullopt;
  return toHit(*h, h->point, h->fraction * maxDistance);
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(const glm::vec3& origin, glm::vec3 direction, float maxDistance,
                                                 Mask mask, QTI triggers) {
  std::vector<RaycastHit> out;
  if (!prepareCast(origin, direction, maxDistance)) return out;
  physics::QueryFilter filter{mask, hitsTriggers(*this, triggers)};
  for (const auto& h : impl_->rayAll(origin, origin + direction * maxDistance, filter))
    out.push_back(toHit(h, h.point, h.fraction * maxDistance));
  return out;
}

std::optional<RaycastHit> PhysicsWorld::sphereCast(const glm::vec3& origin, float radius, glm::vec3 direction,
                                                   float maxDistance, Mask mask, QTI triggers) {
  if (!prepareCast(origin, direction, maxDistance)) return std::nullopt;
  // A zero, negative or NaN radius becomes a plain ray. Preparing the cast a second time there
  // does no harm, as the direction is already unit length.
  if (!(radius > 0.0f)) return raycast(origin, direction, maxDistance, mask, triggers);
  btSphereShape sphere(radius);
  physics::QueryFilter filter{mask, hitsTriggers(*this, triggers)};
  const btTransform from = physics::toBt(origin, glm::quat(1, 0, 0, 0));
  const btTransform to = physics::toBt(origin + direction * maxDistance, glm::quat(1, 0, 0, 0));
  auto h = impl_->sweep(sphere, from, to, filter);
  if (!h) return std::nullopt;
  // This is how far the centre travels: radius 1 towards a wall 10 units away gives about 9.
  return toHit(*h, h->point, h->fraction * maxDistance);
}

std::vector<Collider*> PhysicsWorld::overlapSphere(const glm::vec3& center, float radius, Mask mask, QTI triggers) {
  if (!physics::isFinite(center) || !(radius >= 0.0f) || !std::isfinite(radius)) {
    log::warning("Physics: ignored an overlap with an invalid centre or radius");
    return {};
  }
  // Radius 0 is allowed and acts almost as a point test; the floor keeps the shape from being
  // empty.
  btSphereShape sphere(std::max(radius, 1e-4f));
  physics::QueryFilter filter{mask, hitsTriggers(*this, triggers)};
  return impl_->overlap(sphere, physics::toBt(center, glm::quat(1, 0, 0, 0)), filter);
}

std::vector<Collider*> PhysicsWorld::overlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                                const glm::quat& rotation, Mask mask, QTI triggers) {
  if (!physics::isFinite(center) || !physics::isFinite(halfExtents) || !physics::isFinite(rotation)) {
    log::warning("Physics: ignored an overlap with an invalid box");
    return {};
  }
  // Negative extents are mirrored and flat ones thickened: (1, 0, -2) becomes (1, 0.0001, 2).
  btBoxShape box(physics::toBt(glm::max(glm::abs(halfExtents), glm::vec3(1e-4f))));
  box.setMargin(0.0f);
  physics::QueryFilter filter{mask, hitsTriggers(*this, triggers)};
  return impl_->overlap(box, physics::toBt(center, glm::normalize(rotation)), filter);
}

bool PhysicsWorld::checkSphere(const glm::vec3& center, float radius, Mask mask, QTI triggers) {
  // Builds the full overlap list, so it costs as much as overlapSphere(); invalid input logs a
  // warning and gives false.
  return !overlapSphere(center, radius, mask, triggers).empty();
}

}  // namespace ink
