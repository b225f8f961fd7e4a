// Rays, sweeps and overlaps against the Bullet world, filtered by layer, trigger choice and an ignored body.
#include <algorithm>


#include "engine/physics/internal/bullet_math.hpp"
#include "engine/physics/internal/world_impl.hpp"

namespace ink::physics {
namespace {

// Hits this close to the start mean the cast began inside that collider.
constexpr float kStartInside = 1e-5f;

const Body* proxyBody(const btBroadphaseProxy* proxy) {
  return bodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

int childIndex(const btCollisionWorld::LocalShapeInfo* info) { return info ? info->m_triangleIndex : -1; }

struct RayCollector : btCollisionWorld::RayResultCallback {
  RayCollector(const QueryFilter& f, float len, bool all) : filter(f), length(len), keepAll(all) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.accepts(proxyBody(proxy)); }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    if (r.m_hitFraction * length <= kStartInside) return m_closestHitFraction;
    const Body* body = bodyOf(r.m_collisionObject);
    SweepHit hit;
    hit.fraction = r.m_hitFraction;
    hit.normal = toGlm(normalInWorldSpace ? r.m_hitNormalLocal
                                          : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal);
    hit.collider = body->colliderAt(childIndex(r.m_localShapeInfo));
    m_collisionObject = r.m_collisionObject;
    if (keepAll) {
      hits.push_back(hit);
      return m_closestHitFraction;
    }
    if (hits.empty())
      hits.push_back(hit);
    else if (hit.fraction < hits[0].fraction)
      hits[0] = hit;
    m_closestHitFraction = hits[0].fraction;
    return m_closestHitFraction;
  }
  const QueryFilter& filter;
  float length;
  bool keepAll;
  std::vector<SweepHit> hits;
};

struct SweepCollector : btCollisionWorld::ConvexResultCallback {
  SweepCollector(const QueryFilter& f, const glm::vec3& m) : filter(f), motion(m), length(glm::length(m)) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.accepts(proxyBody(proxy)); }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    const glm::vec3 n = glm::normalize(toGlm(
        normalInWorldSpace ? r.m_hitNormalLocal : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal));
    if (r.m_hitFraction * length <= kStartInside && (filter.skipStartInside || glm::dot(n, motion) >= 0.0f))
      return m_closestHitFraction;
    if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    hit.fraction = r.m_hitFraction;
    hit.normal = n;
    hit.point = toGlm(r.m_hitPointLocal);
    hit.collider = bodyOf(r.m_hitCollisionObject)->colliderAt(childIndex(r.m_localShapeInfo));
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
    m_closestDistanceThreshold = gap;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.accepts(proxyBody(proxy)); }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    if (cp.getDistance() > m_closestDistanceThreshold) return 0;
    const bool first = w0->getCollisionObject() == &probe;
    const Body* body = bodyOf((first ? w1 : w0)->getCollisionObject());
    if (!body || body == filter.ignore) return 0;
    Collider* c = body->colliderAt(first ? index1 : index0);
    if (c && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
    return 0;
  }
  const QueryFilter& filter;
  const btCollisionObject& probe;
  std::vector<Collider*> found;
};

// Where a ray enters a box of half extents `half` in the box's own frame; false when it misses or starts inside.
bool rayEntersBox(const btVector3& from, const btVector3& to, const btVector3& half, btScalar& fraction,
                  btVector3& normal) {
  const btVector3 d = to - from;
  btScalar enter = -BT_LARGE_FLOAT, exit = BT_LARGE_FLOAT;
  int axis = -1;
  for (int i = 0; i < 3; ++i) {
    if (btFabs(d[i]) < SIMD_EPSILON) {
      if (from[i] < -half[i] || from[i] > half[i]) return false;
      continue;
    }
    btScalar t0 = (-half[i] - from[i]) / d[i], t1 = (half[i] - from[i]) / d[i];
    if (t0 > t1) std::swap(t0, t1);
    if (t0 > enter) {
      enter = t0;
      axis = i;
    }
    exit = std::min(exit, t1);
    if (enter > exit) return false;
  }
  if (axis < 0 || enter <= 0 || enter > 1) return false;
  fraction = enter;
  normal = btVector3(0, 0, 0);
  normal[axis] = d[axis] > 0 ? -1 : 1;
  return true;
}

// Tests one object the ray reaches the bounds of: boxes exactly here (the generic convex cast is far slower), everything else
// through Bullet. Returns the nearest hit fraction so far.
float testRay(btCollisionObject& object, const btVector3& from, const btVector3& to, RayCollector& result) {
  const btScalar nearest = result.keepAll ? btScalar(1) : result.m_closestHitFraction;
  if (!result.filter.accepts(bodyOf(&object))) return nearest;
  const btCollisionShape* shape = object.getCollisionShape();
  const btTransform& pose = object.getWorldTransform();
  if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
    const btTransform inv = pose.inverse();
    btScalar fraction;
    btVector3 local;
    const auto* box = static_cast<const btBoxShape*>(shape);
    if (rayEntersBox(inv * from, inv * to, box->getHalfExtentsWithMargin(), fraction, local)) {
      btCollisionWorld::LocalRayResult hit(&object, nullptr, pose.getBasis() * local, fraction);
      result.addSingleResult(hit, true);
    }
  } else {
    btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                    btTransform(btQuaternion::getIdentity(), to), &object, shape, pose, result);
  }
  return result.keepAll ? btScalar(1) : result.m_closestHitFraction;
}

void walkRay(QueryGrid& grid, const glm::vec3& from, const glm::vec3& to, RayCollector& cb) {
  const btVector3 f = toBt(from), t = toBt(to);
  grid.walk(from, to, [&](Body& body) { return testRay(*body.object, f, t, cb); });
}

}  // namespace

std::optional<SweepHit> WorldImpl::ray(const glm::vec3& from, const glm::vec3& to, const QueryFilter& filter) const {
  optimizeIfNeeded();
  RayCollector cb(filter, glm::length(to - from), false);
  walkRay(grid, from, to, cb);
  if (cb.hits.empty()) return std::nullopt;
  SweepHit hit = cb.hits[0];
  hit.point = glm::mix(from, to, hit.fraction);
  return hit;
}

std::vector<SweepHit> WorldImpl::rayAll(const glm::vec3& from, const glm::vec3& to, const QueryFilter& filter) const {
  optimizeIfNeeded();
  RayCollector cb(filter, glm::length(to - from), true);
  walkRay(grid, from, to, cb);
  std::sort(cb.hits.begin(), cb.hits.end(), [](const SweepHit& a, const SweepHit& b) { return a.fraction < b.fraction; });
  std::vector<SweepHit> out;
  for (SweepHit& h : cb.hits) {  // one hit per collider, its nearest
    if (std::any_of(out.begin(), out.end(), [&](const SweepHit& o) { return o.collider == h.collider; })) continue;
    h.point = glm::mix(from, to, h.fraction);
    out.push_back(h);
  }
  return out;
}

std::optional<SweepHit> WorldImpl::sweep(const btConvexShape& shape, const btTransform& from, const btTransform& to,
                                         const QueryFilter& filter) const {
  SweepCollector cb(filter, toGlm(to.getOrigin() - from.getOrigin()));
  world.convexSweepTest(&shape, from, to, cb, 0.0f);
  if (!cb.found) return std::nullopt;
  return cb.hit;
}

std::vector<Collider*> WorldImpl::overlap(btCollisionShape& shape, const btTransform& pose, const QueryFilter& filter) {
  btCollisionObject probe;
  probe.setCollisionShape(&shape);
  probe.setWorldTransform(pose);
  OverlapCollector cb(filter, probe, 0.0f);
  world.contactTest(&probe, cb);
  return std::move(cb.found);
}

bool WorldImpl::touchingSolid(const Body& body) {
  QueryFilter filter;
  filter.mask = LayerMask{masks[body.layer]};
  filter.hitTriggers = false;
  filter.ignore = &body;
  OverlapCollector cb(filter, *body.object, 0.02f);
  world.contactTest(body.object.get(), cb);
  return !cb.found.empty();
}

}  // namespace ink::physics
