// Which Bullet object each collider lives in, and building those objects.
#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/internal/bullet_math.hpp"
#include "engine/physics/internal/world_impl.hpp"

namespace ink::physics {
namespace {

// Solid colliders become part of a parent rigidbody's body; triggers and character controllers
// keep a body of their own even under one.
bool joinsRigidbody(const Collider& c) {
  return !c.isTrigger() && !dynamic_cast<const CharacterController*>(&c);
}

// Bullet's damping is a fraction lost per second; engines' drag is a rate.
float dampingOf(float drag) { return 1.0f - std::exp(-std::max(0.0f, drag)); }

}  // namespace

// Maps a compound child index to its collider. The index counts `children`, not `colliders`, since
// a collider whose shape could not be made has no child. An index out of range, such as -1, gives
// the first child.
Collider* Body::colliderAt(int index) const {
  if (!children.empty()) return index >= 0 && size_t(index) < children.size() ? children[index] : children[0];
  return colliders.empty() ? nullptr : colliders[0];
}

void WorldImpl::addCollider(Collider& c) {
  if (c.body_) return;
  Rigidbody* rb = joinsRigidbody(c) ? c.getComponentInParent<Rigidbody>() : nullptr;
  // If the rigidbody has no body yet, the collider stands alone until addRigidbody takes it over,
  // so the two may be enabled in either order.
  if (rb && rb->body_) {
    c.body_ = rb->body_;
    rb->body_->colliders.push_back(&c);
    rebuild(*rb->body_);
    return;
  }
  auto body = std::make_unique<Body>();
  body->node = &c.transform();
  body->owner = &c.gameObject();
  body->colliders.push_back(&c);
  body->controller = dynamic_cast<CharacterController*>(&c) != nullptr;
  body->trigger = c.isTrigger() && !body->controller;
  c.body_ = body.get();
  bodies.push_back(std::move(body));
  rebuild(*c.body_);
}

void WorldImpl::removeCollider(Collider& c, bool forgetContacts) {
  Body* body = c.body_;
  if (!body) return;
  c.body_ = nullptr;
  // Erased before the rebuild, which makes a shape for each collider left: when called from
  // ~Collider, the derived part that describes the shape is already gone.
  std::erase(body->colliders, &c);
  if (body->rigidbody)
    rebuild(*body);
  else
    destroyBody(*body);
  if (forgetContacts) contacts.forget(c);
}

void WorldImpl::addRigidbody(Rigidbody& rb) {
  if (rb.body_) return;
  auto owned = std::make_unique<Body>();
  Body& body = *owned;
  body.node = &rb.transform();
  body.owner = &rb.gameObject();
  body.rigidbody = &rb;
  rb.body_ = &body;
  bodies.push_back(std::move(owned));
  for (Collider* c : rb.gameObject().getComponentsInChildren<Collider>()) {
    // Colliders outside the world are left to addCollider, and those that find another rigidbody
    // first belong to that one.
    if (!c->body_ || c->getComponentInParent<Rigidbody>() != &rb) continue;
    if (!joinsRigidbody(*c)) {
      rebuild(*c->body_);  // a trigger carried by the body now moves every step
      continue;
    }
    removeCollider(*c, false);
    c->body_ = &body;
    body.colliders.push_back(c);
  }
  // One build after the loop, with the colliders gathered, instead of one for each.
  rebuild(body);
}

void WorldImpl::removeRigidbody(Rigidbody& rb) {
  Body* body = rb.body_;
  if (!body) return;
  if (btRigidBody* r = body->rigid()) {
    // Saved so that a later addRigidbody starts from these speeds; rebuild reads them when there
    // is no old object.
    rb.pendingVelocity_ = toGlm(r->getLinearVelocity());
    rb.pendingAngularVelocity_ = toGlm(r->getAngularVelocity());
  }
  // Copied because destroyBody frees the body together with its list. With rb.body_ null,
  // addCollider then gives each collider a body of its own.
  const std::vector<Collider*> colliders = body->colliders;
  for (Collider* c : colliders) c->body_ = nullptr;
  rb.body_ = nullptr;
  destroyBody(*body);
  for (Collider* c : colliders) addCollider(*c);  // back to standing alone
}

// Wakes sleeping dynamic bodies whose bounds come within 0.05 units of this one, so that whatever
// rested on it starts to fall. It reads the broadphase proxy, so it must run before the object
// leaves the world.
void WorldImpl::wakeAround(const Body& body) {
  if (!body.inWorld) return;
  struct Waker : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
      btRigidBody* r = btRigidBody::upcast(static_cast<btCollisionObject*>(proxy->m_clientObject));
      if (r && !r->isStaticOrKinematicObject() && !r->isActive()) r->activate(true);
      return true;
    }
  } waker;
  const btBroadphaseProxy* p = body.object->getBroadphaseHandle();
  const btVector3 reach(0.05f, 0.05f, 0.05f);
  broadphase.aabbTest(p->m_aabbMin - reach, p->m_aabbMax + reach, waker);
}

void WorldImpl::destroyBody(Body& body) {
  wakeAround(body);
  if (body.inWorld) world.removeCollisionObject(body.object.get());
  grid.remove(body);
  auto it = std::find_if(bodies.begin(), bodies.end(), [&](const auto& b) { return b.get() == &body; });
  if (it == bodies.end()) return;
  // Swapping with the last entry avoids shifting the rest, so the order of `bodies` is not kept.
  // `body` dangles after the pop.
  std::swap(*it, bodies.back());
  bodies.pop_back();
}

// Builds the Bullet object anew from the node and its colliders. Velocities are read before the
// old object goes, and that object leaves the world and is freed before the shapes it points to.
void WorldImpl::rebuild(Body& body) {
  glm::vec3 velocity(0.0f), angular(0.0f);
  const btRigidBody* old = body.rigid();
  // Also true when an earlier build found no usable shape. A body that already had an object is
  // not put to sleep by buildRigid.
  const bool fresh = !old;
  if (old) {
    velocity = toGlm(old->getLinearVelocity());
    angular = toGlm(old->getAngularVelocity());
  } else if (body.rigidbody) {
    velocity = body.rigidbody->pendingVelocity_;
    angular = body.rigidbody->pendingAngularVelocity_;
  }
  if (body.inWorld) world.removeCollisionObject(body.object.get());
  grid.remove(body);
  body.inWorld = false;
  body.object.reset();
  body.rayMesh.reset();
  body.shapes.clear();
  body.meshes.clear();
  body.children.clear();
  body.layer = body.node->gameObject().layer();
  body.builtScale = body.node->lossyScale();
  body.syncedVersion = body.node->version();
  body.badPoseLogged = false;
  if (body.rigidbody)
    buildRigid(body, velocity, angular, fresh);
  else
    buildSingle(body);
}

// A controller stays upright whatever the node's rotation, though its centre still turns with the
// node. For other bodies `offset` is the shape's centre or the compound's centre of mass.
btTransform WorldImpl::poseOf(const Body& body) const {
  const Transform& t = *body.node;
  const glm::quat r = t.rotation();
  if (body.controller) return toBt(t.position() + r * body.colliders[0]->center(), glm::quat(1, 0, 0, 0));
  return toBt(t.position() + r * body.offset, r);
}

void WorldImpl::buildSingle(Body& body) {
  Collider& c = *body.colliders[0];
  const Transform& t = *body.node;
  // A controller ignores the node's scale, as move() does when it passes on the configured sizes.
  auto shape = makeShape(c, body.controller ? glm::vec3(1.0f) : t.lossyScale(), false, body);
  // The body stays registered without an object, so a later rebuild can try again.
  if (!shape) return;
  // Takes out the rotation but keeps the scale: on a root node scaled by 2, centre (0, 1, 0)
  // becomes (0, 2, 0), which poseOf then rotates.
  body.offset = glm::inverse(t.rotation()) * (t.transformPoint(c.center()) - t.position());
  body.object = std::make_unique<btCollisionObject>();
  btCollisionObject& o = *body.object;
  o.setCollisionShape(shape.get());
  if (shape->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE)
    body.rayMesh = TriangleGrid::fromMesh(*static_cast<btTriangleMeshShape&>(*shape).getMeshInterface());
  body.shapes.push_back(std::move(shape));
  o.setWorldTransform(poseOf(body));
  o.setFriction(c.material().m_Friction);
  o.setRestitution(c.material().m_Bounciness);
  o.setUserPointer(&body);
  // Controllers and triggers carried by a rigidbody move every step: keep them awake so contacts refresh.
  const bool moving = body.controller || (body.trigger && c.getComponentInParent<Rigidbody>());
  int flags = moving ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  // Overlaps are still detected, but nothing is pushed.
  if (body.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  o.setCollisionFlags(flags);
  world.addCollisionObject(&o, groupOf(body), maskOf(body));
  ++addedSinceOptimize;
  placeInGrid(body);
  o.forceActivationState(moving ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  body.inWorld = true;
}

// Packs the colliders into one compound. Bullet treats a body's origin as its centre of mass, so
// the parts are shifted by -com and poseOf adds it back through `offset`.
void WorldImpl::buildRigid(Body& body, const glm::vec3& velocity, const glm::vec3& angular, bool fresh) {
  Rigidbody& rb = *body.rigidbody;
  body.dynamic = !rb.isKinematic();
  const Transform& t = *body.node;
  const glm::vec3 p = t.position();
  const glm::quat invR = glm::inverse(t.rotation());
  struct Part {
    glm::vec3 position;
    glm::quat rotation;
    float weight;
  };
  std::vector<Part> parts;
  for (Collider* c : body.colliders) {
    auto shape = makeShape(*c, c->transform().lossyScale(), body.dynamic, body);
    // Skipped before anything is stored, so parts, children and shapes share one index.
    if (!shape) continue;
    btVector3 lo, hi;
    shape->getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 e = hi - lo;
    // The volume of the shape's own bounding box is its weight; the floor keeps the total above 0
    // for flat shapes.
    parts.push_back({invR * (c->transform().transformPoint(c->center()) - p), invR * c->transform().rotation(),
                     std::max(1e-6f, e.x() * e.y() * e.z())});
    body.children.push_back(c);
    body.shapes.push_back(std::move(shape));
  }
  if (parts.empty()) return;
  glm::vec3 com(0.0f);
  float total = 0.0f;
  for (const Part& part : parts) {
    com += part.position * part.weight;
    total += part.weight;
  }
  // Weights 1 at x = 0 and 3 at x = 4 give 12 / 4 = 3, so the parts end up at -3 and 1.
  com /= total;
  auto compound = std::make_unique<btCompoundShape>(true, int(parts.size()));
  for (size_t i = 0; i < parts.size(); ++i)
    compound->addChildShape(toBt(parts[i].position - com, parts[i].rotation), body.shapes[i].get());
  body.offset = com;
  // Bullet expects mass 0 for a kinematic body, whatever rb.mass() says.
  const float mass = body.dynamic ? rb.mass() : 0.0f;
  btVector3 inertia(0, 0, 0);
  if (body.dynamic) compound->calculateLocalInertia(mass, inertia);
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, compound.get(), inertia);
  info.m_friction = body.colliders[0]->material().m_Friction;
  info.m_restitution = body.colliders[0]->material().m_Bounciness;
  info.m_startWorldTransform = poseOf(body);
  auto object = std::make_unique<btRigidBody>(info);
  btRigidBody& r = *object;
  // Kept here because Bullet holds plain pointers to shapes and does not own them. It goes in
  // last, behind its parts.
  body.shapes.push_back(std::move(compound));
  body.object = std::move(object);
  r.setUserPointer(&body);
  if (!body.dynamic) {
    r.setCollisionFlags(r.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    r.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    // Drag 0 gives damping 0 and drag 1 gives 1 - 1/e, about 0.63; large drags approach Bullet's
    // limit of 1.
    r.setDamping(dampingOf(rb.drag()), dampingOf(rb.angularDrag()));
    const uint8_t k = rb.constraints();
    r.setLinearFactor(btVector3(k & kFreezePositionX ? 0 : 1, k & kFreezePositionY ? 0 : 1, k & kFreezePositionZ ? 0 : 1));
    r.setAngularFactor(btVector3(k & kFreezeRotationX ? 0 : 1, k & kFreezeRotationY ? 0 : 1, k & kFreezeRotationZ ? 0 : 1));
    if (!rb.useGravity()) r.setFlags(r.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  }
  world.addRigidBody(&r, groupOf(body), maskOf(body));
  ++addedSinceOptimize;
  placeInGrid(body);
  if (body.dynamic) {
    // Set after addRigidBody, which gives a body the world's gravity unless the flag above is set.
    r.setGravity(rb.useGravity() ? toBt(gravity) : btVector3(0, 0, 0));
    // The factor is 0 on frozen axes, so a carried-over velocity cannot move the body along them.
    r.setLinearVelocity(toBt(velocity) * r.getLinearFactor());
    r.setAngularVelocity(toBt(angular) * r.getAngularFactor());
  }
  body.inWorld = true;
  body.currentPosition = body.previousPosition = p;
  body.currentRotation = body.previousRotation = t.rotation();
  // Props placed at rest on something start asleep: loading a level must not pay for settling them.
  if (fresh && body.dynamic && velocity == glm::vec3(0.0f) && angular == glm::vec3(0.0f) && touchingSolid(body))
    r.forceActivationState(ISLAND_SLEEPING);
}

// Group and mask are handed over when the object joins the world, so a change takes a full
// rebuild, which also reads the layer again.
void WorldImpl::updateFilter(Body& body) { rebuild(body); }

}  // namespace ink::physics
