// Rays against the bodies the query grid finds along them. Boxes (alone or in a rigidbody's compound) and static
// meshes are tested here: Bullet's generic convex cast and its mesh tree walk are several times slower per ray.
// Other shapes go through Bullet.
#include <algorithm>

#include "engine/physics/internal/bullet_math.hpp"
#include "engine/physics/internal/world_impl.hpp"

namespace ink::physics {
namespace {

struct RayCollector : btCollisionWorld::RayResultCallback {
  RayCollector(const QueryFilter& f, float len, bool all) : filter(f), after(kStartInside / len), keepAll(all) {}
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    if (!wants(r.m_hitFraction)) return m_closestHitFraction;
    SweepHit hit;
    hit.fraction = r.m_hitFraction;
    hit.normal = toGlm(normalInWorldSpace ? r.m_hitNormalLocal
                                          : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal);
    const Body* body = bodyOf(r.m_collisionObject);
    hit.collider = body->colliderAt(childIndex(r.m_localShapeInfo));
    hit.rigidbody = body->rigidbody;
    m_collisionObject = r.m_collisionObject;
    keep(hit);
    return m_closestHitFraction;
  }
  // Takes a hit that `wants` its fraction.
  void keep(const SweepHit& hit) {
    if (keepAll) {
      hits.push_back(hit);
      return;
    }
    nearest = hit;
    found = true;
    m_closestHitFraction = hit.fraction;
  }
  // Hits at or beyond this fraction no longer matter.
  float bound() const { return keepAll ? 1.0f : m_closestHitFraction; }
  // Whether a hit at `fraction` would be kept.
  bool wants(float fraction) const { return fraction > after && (keepAll || !found || fraction < nearest.fraction); }

  const QueryFilter& filter;
  float after;  // hits up to here mean the ray started inside
  bool keepAll;
  bool found = false;
  SweepHit nearest;             // keepAll off
  std::vector<SweepHit> hits;   // keepAll on
};

// Hands a compound child's hits on, naming the child.
struct ChildRays : btCollisionWorld::RayResultCallback {
  ChildRays(RayCollector& o, int child) : outer(o), info{-1, child} {
    m_closestHitFraction = o.m_closestHitFraction;
    m_flags = o.m_flags;
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    r.m_localShapeInfo = &info;
    m_closestHitFraction = outer.addSingleResult(r, normalInWorldSpace);
    return m_closestHitFraction;
  }
  RayCollector& outer;
  btCollisionWorld::LocalShapeInfo info;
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

// One shape of `object` at `pose`; `child` is its index in the object's compound, -1 for the object's own shape.
void testShape(btCollisionObject& object, const btCollisionShape& shape, const btTransform& pose, int child,
               const btVector3& from, const btVector3& to, RayCollector& result) {
  if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
    const btTransform inv = pose.inverse();
    btScalar fraction;
    btVector3 local;
    const auto& box = static_cast<const btBoxShape&>(shape);
    if (!rayEntersBox(inv * from, inv * to, box.getHalfExtentsWithMargin(), fraction, local)) return;
    btCollisionWorld::LocalShapeInfo info{-1, child};
    btCollisionWorld::LocalRayResult hit(&object, child >= 0 ? &info : nullptr, pose.getBasis() * local, fraction);
    result.addSingleResult(hit, true);
    return;
  }
  const btTransform start(btQuaternion::getIdentity(), from), end(btQuaternion::getIdentity(), to);
  if (child < 0) return btCollisionWorld::rayTestSingle(start, end, &object, &shape, pose, result);
  ChildRays named(result, child);
  btCollisionWorld::rayTestSingle(start, end, &object, &shape, pose, named);
}

// A body that is one box, from its ray box alone; the filter is asked only about a hit that would be kept, so a
// ray passing by reads nothing else of the body.
void testRayBox(Body& body, const btVector3& from, const btVector3& to, RayCollector& result) {
  const btTransform inv = body.rayToLocal();
  btScalar fraction;
  btVector3 local;
  if (!rayEntersBox(inv * from, inv * to, body.rayBoxHalf(), fraction, local)) return;
  if (!result.wants(fraction) || !result.filter.accepts(&body)) return;
  SweepHit hit;
  hit.fraction = fraction;
  hit.normal = toGlm(inv.getBasis().transpose() * local);
  hit.collider = body.rayBoxCollider;
  hit.rigidbody = body.rigidbody;
  result.keep(hit);
}

void testMesh(Body& body, const btVector3& from, const btVector3& to, float begin, float end, RayCollector& result) {
  const btTransform inv = body.rayToLocal();
  TriangleGrid::Hit hit;
  // A crossing right at `end` is left to the next part, which begins there.
  if (!body.rayMesh->cast(toGlm(inv * from), toGlm(inv * to), result.after, begin, std::min(result.bound(), end), hit))
    return;
  btCollisionWorld::LocalRayResult r(body.object.get(), nullptr, inv.getBasis().transpose() * toBt(hit.normal),
                                     hit.fraction);
  result.addSingleResult(r, true);
}

// Tests one body whose bounds the ray reaches (a mesh only over [begin, end] of the segment); returns the fraction
// beyond which hits no longer matter.
float testRay(Body& body, const btVector3& from, const btVector3& to, float begin, float end, RayCollector& result) {
  if (body.hasRayBox) {
    testRayBox(body, from, to, result);
    return result.bound();
  }
  if (!result.filter.accepts(&body)) return result.bound();
  btCollisionObject& object = *body.object;
  const btCollisionShape& shape = *object.getCollisionShape();
  const btTransform& pose = object.getWorldTransform();
  if (body.rayMesh) {
    testMesh(body, from, to, begin, end, result);
  } else if (shape.getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
    const auto& compound = static_cast<const btCompoundShape&>(shape);
    for (int i = 0; i < compound.getNumChildShapes(); ++i)
      testShape(object, *compound.getChildShape(i), pose * compound.getChildTransform(i), i, from, to, result);
  } else {
    testShape(object, shape, pose, -1, from, to, result);
  }
  return result.bound();
}

// The shapes of `body` the long way: boxes by their Bullet pose, everything else, meshes included, through Bullet.
void testEveryShape(Body& body, const btVector3& from, const btVector3& to, RayCollector& result) {
  btCollisionObject& object = *body.object;
  const btCollisionShape& shape = *object.getCollisionShape();
  const btTransform& pose = object.getWorldTransform();
  if (shape.getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
    const auto& compound = static_cast<const btCompoundShape&>(shape);
    for (int i = 0; i < compound.getNumChildShapes(); ++i)
      testShape(object, *compound.getChildShape(i), pose * compound.getChildTransform(i), i, from, to, result);
    return;
  }
  testShape(object, shape, pose, -1, from, to, result);
}

// Sorted nearest first, one hit per collider (its nearest), with points filled in.
std::vector<SweepHit> nearestPerCollider(std::vector<SweepHit> hits, const glm::vec3& from, const glm::vec3& to) {
  std::sort(hits.begin(), hits.end(), [](const SweepHit& a, const SweepHit& b) { return a.fraction < b.fraction; });
  std::vector<SweepHit> out;
  for (SweepHit& h : hits) {
    if (std::any_of(out.begin(), out.end(), [&](const SweepHit& o) { return o.collider == h.collider; })) continue;
    h.point = glm::mix(from, to, h.fraction);
    out.push_back(h);
  }
  return out;
}

void walkRay(QueryGrid& grid, const glm::vec3& from, const glm::vec3& to, RayCollector& cb) {
  const btVector3 f = toBt(from), t = toBt(to);
  grid.walk(from, to, [&](Body& body, float begin, float end) { return testRay(body, f, t, begin, end, cb); });
}

}  // namespace

std::optional<SweepHit> WorldImpl::ray(const glm::vec3& from, const glm::vec3& to, const QueryFilter& filter) const {
  optimizeIfNeeded();
  RayCollector cb(filter, glm::length(to - from), false);
  walkRay(grid, from, to, cb);
  if (!cb.found) return std::nullopt;
  SweepHit hit = cb.nearest;
  hit.point = glm::mix(from, to, hit.fraction);
  return hit;
}

std::vector<SweepHit> WorldImpl::rayAll(const glm::vec3& from, const glm::vec3& to, const QueryFilter& filter) const {
  optimizeIfNeeded();
  RayCollector cb(filter, glm::length(to - from), true);
  walkRay(grid, from, to, cb);
  return nearestPerCollider(std::move(cb.hits), from, to);
}

std::vector<SweepHit> WorldImpl::rayAllEveryBody(const glm::vec3& from, const glm::vec3& to,
                                                 const QueryFilter& filter) const {
  RayCollector cb(filter, glm::length(to - from), true);
  const btVector3 f = toBt(from), t = toBt(to);
  for (const auto& body : bodies)
    if (body->inWorld && filter.accepts(body.get())) testEveryShape(*body, f, t, cb);
  return nearestPerCollider(std::move(cb.hits), from, to);
}

void WorldImpl::placeInGrid(Body& body) const {
  const btCollisionObject& object = *body.object;
  const btCollisionShape* shape = object.getCollisionShape();
  btTransform pose = object.getWorldTransform();
  body.rayBoxChild = -1;
  if (shape->getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
    const auto& compound = static_cast<const btCompoundShape&>(*shape);
    if (compound.getNumChildShapes() == 1) {
      pose = pose * compound.getChildTransform(0);
      shape = compound.getChildShape(0);
      body.rayBoxChild = 0;
    }
  }
  body.hasRayBox = shape->getShapeType() == BOX_SHAPE_PROXYTYPE;
  body.rayBoxCollider = body.colliderAt(body.rayBoxChild);
  if (body.hasRayBox || body.rayMesh) {
    const btTransform inv = pose.inverse();
    float* r = body.rayBox;
    for (int row = 0; row < 3; ++row)
      for (int i = 0; i < 3; ++i) r[row * 3 + i] = inv.getBasis()[row][i];
    for (int i = 0; i < 3; ++i) r[9 + i] = inv.getOrigin()[i];
  }
  if (body.hasRayBox) {
    const btVector3 half = static_cast<const btBoxShape&>(*shape).getHalfExtentsWithMargin();
    for (int i = 0; i < 3; ++i) body.rayBox[12 + i] = half[i];
  }
  const btBroadphaseProxy* p = object.getBroadphaseHandle();
  grid.place(body, {p->m_aabbMin.x(), p->m_aabbMin.y(), p->m_aabbMin.z()},
             {p->m_aabbMax.x(), p->m_aabbMax.y(), p->m_aabbMax.z()});
}

}  // namespace ink::physics
