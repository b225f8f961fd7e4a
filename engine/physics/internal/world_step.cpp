// Keeping Bullet and the transforms in step: code moves to bodies before a step, simulated poses back after.
#include "engine/core/game_object.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/internal/bullet_math.hpp"
#include "engine/physics/internal/world_impl.hpp"

namespace ink::physics {
namespace {

// The tolerance is relative to b, plus a tiny absolute part for axes near zero: with b = 2,
// differences up to about 2.01e-5 pass. Rounding in the computed scale therefore does not trigger
// a rebuild.
bool sameScale(const glm::vec3& a, const glm::vec3& b) {
  const glm::vec3 d = glm::abs(a - b);
  return d.x <= 1e-5f * std::abs(b.x) + 1e-7f && d.y <= 1e-5f * std::abs(b.y) + 1e-7f &&
         d.z <= 1e-5f * std::abs(b.z) + 1e-7f;
}

}  // namespace

WorldImpl::WorldImpl() {
  // Every layer starts with all bits set, so maskOf lets it meet all 32 layers.
  for (uint32_t& m : masks) m = 0xffffffffu;
  // Static bounds are refreshed when code moves them; Bullet still updates every active object each step.
  world.setForceUpdateAllAabbs(false);
  world.setGravity(toBt(gravity));
}

WorldImpl::~WorldImpl() {
  for (auto& body : bodies) {
    for (Collider* c : body->colliders) c->body_ = nullptr;
    if (body->rigidbody) body->rigidbody->body_ = nullptr;
    // The bodies member is declared after world and so is destroyed first; objects have to leave
    // the world here or it would hold dangling pointers.
    if (body->inWorld) world.removeCollisionObject(body->object.get());
  }
}

void WorldImpl::sync() {
  for (size_t i = 0; i < bodies.size(); ++i) syncBody(*bodies[i]);
}

void WorldImpl::syncBody(Body& body) {
  if (!body.object) return;
  const Transform& t = *body.node;
  const uint32_t version = t.version();
  const int layer = t.gameObject().layer();
  // Compared before the version test can return early, so a layer change alone is enough to
  // rebuild.
  if (layer != body.layer) return rebuild(body);
  // A dynamic body whose node still shows the pose written by interpolate is skipped too; that
  // blended pose lies between steps and must not be fed back into the simulation.
  if (version == body.syncedVersion || (body.dynamic && version == body.interpolatedVersion)) return;
  if (!sameScale(t.lossyScale(), body.builtScale)) return rebuild(body);
  // Recorded before the pose is checked, so an invalid pose is not examined again until the
  // transform's version changes.
  body.syncedVersion = version;
  if (!isFinite(t.position()) || !isFinite(t.rotation())) {
    if (!body.badPoseLogged)
      log::error("Physics: '" + t.gameObject().name() + "' has an invalid pose; its colliders keep their last one");
    body.badPoseLogged = true;
    return;
  }
  body.badPoseLogged = false;
  const btTransform pose = poseOf(body);
  btCollisionObject& o = *body.object;
  if (!body.dynamic && !body.controller) wakeAround(body);  // before and after the move
  o.setWorldTransform(pose);
  if (body.dynamic) {
    o.setInterpolationWorldTransform(pose);
    o.activate(true);
    // Making both poses equal stops interpolate from blending across the jump from the old place.
    body.currentPosition = body.previousPosition = t.position();
    body.currentRotation = body.previousRotation = t.rotation();
  }
  // Forced bounds updates are off, so the new bounds must be computed here, before the second
  // wakeAround and placeInGrid use them.
  world.updateSingleAabb(&o);
  if (!body.dynamic && !body.controller) wakeAround(body);
  placeInGrid(body);
}

void WorldImpl::writeBack() {
  for (size_t i = 0; i < bodies.size(); ++i) {
    Body& body = *bodies[i];
    if (body.inWorld && body.object->isActive()) placeInGrid(body);
    btRigidBody* r = body.rigid();
    if (!body.dynamic || !r || !body.inWorld || !r->isActive()) continue;
    const btTransform& x = r->getWorldTransform();
    const glm::quat rot = toGlm(x.getRotation());
    // The offset is stored in the node's rotated frame, so it is turned by the new rotation before
    // being taken off the body's origin.
    const glm::vec3 pos = toGlm(x.getOrigin()) - rot * body.offset;
    if (!isFinite(pos) || !isFinite(rot)) {
      log::error("Physics: '" + body.node->gameObject().name() + "' left the valid range; reset to its last pose");
      r->setLinearVelocity(btVector3(0, 0, 0));
      r->setAngularVelocity(btVector3(0, 0, 0));
      body.syncedVersion = body.node->version() - 1;  // forces the pose back in at the next sync
      continue;
    }
    body.previousPosition = body.currentPosition;
    body.previousRotation = body.currentRotation;
    body.currentPosition = pos;
    body.currentRotation = rot;
    body.node->setPositionAndRotation(pos, rot);
    // Read after the write above, so the next sync does not take this change for a move made by
    // code.
    body.syncedVersion = body.node->version();
  }
}

void WorldImpl::interpolate(float alpha) {
  for (size_t i = 0; i < bodies.size(); ++i) {
    Body& body = *bodies[i];
    if (!body.dynamic || !body.rigidbody || !body.rigidbody->interpolate() || !body.inWorld) continue;
    // A version matching neither record means something else moved the node since; its pose is
    // left for the next sync to pick up.
    if (body.node->version() != body.syncedVersion && body.node->version() != body.interpolatedVersion) continue;
    // Alpha 0 gives the previous step and 1 the current one: from x = 0 to x = 4, alpha 0.25 gives
    // 1.
    body.node->setPositionAndRotation(glm::mix(body.previousPosition, body.currentPosition, alpha),
                                      glm::slerp(body.previousRotation, body.currentRotation, alpha));
    body.interpolatedVersion = body.node->version();
  }
}

}  // namespace ink::physics
