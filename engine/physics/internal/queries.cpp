// Sweeps and overlaps against the Bullet world, filtered by layer, trigger choice and an ignored body.
#include <algorithm>

#include "engine/physics/internal/bullet_math.hpp"
#include "engine/physics/internal/world_impl.hpp"

namespace ink::physics {
namespace {

const Body* proxyBody(const btBroadphaseProxy* proxy) {
  return bodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

// Keeps the nearest hit that counts. Bullet cuts the rest of the sweep at m_closestHitFraction, so
// a skipped hit leaves it unchanged and farther bodies can still be found.
struct SweepCollector : btCollisionWorld::ConvexResultCallback {
  SweepCollector(const QueryFilter& f, const glm::vec3& m) : filter(f), motion(m), length(glm::length(m)) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.accepts(proxyBody(proxy)); }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    const glm::vec3 n = glm::normalize(toGlm(
        normalInWorldSpace ? r.m_hitNormalLocal : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal));
    // Within kStartInside of travel, a hit blocks only if its normal opposes the motion, so a
    // shape already touching a wall can slide along it or leave. For motion (1, 0, 0), normal (-1,
    // 0, 0) gives dot -1 and may block, while (1, 0, 0) gives 1 and is skipped.
    if (r.m_hitFraction * length <= kStartInside && (filter.skipStartInside || glm::dot(n, motion) >= 0.0f))
      return m_closestHitFraction;
    if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    hit.fraction = r.m_hitFraction;
    hit.normal = n;
    // Despite the field's name, Bullet passes this point in world space, so it needs no transform.
    hit.point = toGlm(r.m_hitPointLocal);
    const Body* body = bodyOf(r.m_hitCollisionObject);
    hit.collider = body->colliderAt(childIndex(r.m_localShapeInfo));
    hit.rigidbody = body->rigidbody;
    found = true;
    return m_closestHitFraction;
  }
  const QueryFilter& filter;
  glm::vec3 motion;
  float length;
  SweepHit hit;
  bool found = false;
};

struct OverlapCollector : btCollisionWorld::ContactResultCallback {
  OverlapCollector(const QueryFilter& f, const btCollisionObject& p, float gap) : filter(f), probe(p) {
    // Contacts up to this far apart count as overlaps; at 0 the surfaces must touch or penetrate.
    m_closestDistanceThreshold = gap;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.accepts(proxyBody(proxy)); }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    if (cp.getDistance() > m_closestDistanceThreshold) return 0;
    // The probe can be on either side of the pair, so the body and its child index must both be
    // taken from the opposite side.
    const bool first = w0->getCollisionObject() == &probe;
    const Body* body = bodyOf((first ? w1 : w0)->getCollisionObject());
    if (!body || body == filter.ignore) return 0;
    Collider* c = body->colliderAt(first ? index1 : index0);
    // One collider can produce several contact points but is listed once, in the order first met.
    if (c && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
    return 0;
  }
  const QueryFilter& filter;
  const btCollisionObject& probe;
  std::vector<Collider*> found;
};

struct DeepestCollector : btCollisionWorld::ContactResultCallback {
  DeepestCollector(const QueryFilter& f, const btCollisionObject& p, float least) : filter(f), probe(p) {
    // Starting at `least` makes it a floor: only contacts strictly deeper are ever taken.
    deepest.depth = least;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.accepts(proxyBody(proxy)); }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    // Distance is negative in penetration. With `least` 0.01, a distance of -0.03 is taken as
    // depth 0.03, and a later -0.02 is dropped as shallower.
    if (-cp.getDistance() <= deepest.depth) return 0;
    // Bullet's normal points from the second object towards the first.
    const bool first = w0->getCollisionObject() == &probe;
    const Body* body = bodyOf((first ? w1 : w0)->getCollisionObject());
    if (!body) return 0;
    deepest.depth = -cp.getDistance();
    // Flipped when the probe is second, so the normal runs from the other body towards the probe
    // in both cases; the point is likewise the one on the other body's surface.
    deepest.normal = toGlm(first ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB);
    deepest.point = toGlm(first ? cp.getPositionWorldOnB() : cp.getPositionWorldOnA());
    deepest.collider = body->colliderAt(first ? index1 : index0);
    found = true;
    return 0;
  }
  const QueryFilter& filter;
  const btCollisionObject& probe;
  Overlap deepest;
  bool found = false;
};

}  // namespace

std::optional<SweepHit> WorldImpl::sweep(const btConvexShape& shape, const btTransform& from, const btTransform& to,
                                         const QueryFilter& filter) const {
  // The filter's facing test sees only the translation between the poses, not a change of
  // rotation.
  SweepCollector cb(filter, toGlm(to.getOrigin() - from.getOrigin()));
  world.convexSweepTest(&shape, from, to, cb, 0.0f);
  if (!cb.found) return std::nullopt;
  return cb.hit;
}

std::vector<Collider*> WorldImpl::overlap(btCollisionShape& shape, const btTransform& pose, const QueryFilter& filter) {
  // The probe is never added to the world and only borrows `shape`, which stays the caller's.
  btCollisionObject probe;
  probe.setCollisionShape(&shape);
  probe.setWorldTransform(pose);
  OverlapCollector cb(filter, probe, 0.0f);
  world.contactTest(&probe, cb);
  // A member of a local is not moved on return by itself; without std::move the list would be
  // copied.
  return std::move(cb.found);
}

std::optional<Overlap> WorldImpl::deepestOverlap(btCollisionShape& shape, const btTransform& pose,
                                                 const QueryFilter& filter, float least) {
  btCollisionObject probe;
  probe.setCollisionShape(&shape);
  probe.setWorldTransform(pose);
  DeepestCollector cb(filter, probe, least);
  world.contactTest(&probe, cb);
  if (!cb.found) return std::nullopt;
  return cb.deepest;
}

bool WorldImpl::touchingSolid(const Body& body) {
  // The body's own object serves as the probe, so the body must be ignored, and its layer's mask
  // picks what it can touch.
  QueryFilter filter;
  filter.mask = LayerMask{masks[body.layer]};
  filter.hitTriggers = false;
  filter.ignore = &body;
  // The gap makes near contact count: a solid 0.015 away is touching, one 0.03 away is not.
  OverlapCollector cb(filter, *body.object, 0.02f);
  world.contactTest(body.object.get(), cb);
  return !cb.found.empty();
}

}  // namespace ink::physics
