#pragma once
// The Bullet side of the physics world: bodies built from colliders, the step, contacts and queries.
#include <memory>
#include <optional>
#include <vector>

#include <BulletDynamics/btBulletDynamicsCommon.h>
#include <btBulletCollisionCommon.h>

#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/internal/contact_tracker.hpp"
#include "engine/physics/internal/particle_tracker.hpp"
#include "engine/physics/internal/query_grid.hpp"
#include "engine/physics/internal/triangle_grid.hpp"
#include "engine/physics/rigidbody.hpp"

namespace ink::physics {

// One Bullet collision object: a collider's own (static, trigger or controller), or a rigidbody's compound of its
// solid colliders.
struct alignas(64) Body {
  // The first cache line is all a ray reaching the body's bounds reads unless it hits: the grid's visit mark and,
  // for a body that is one box, that box (world-to-box rotation rows and translation, then half extents); a static
  // mesh keeps its world-to-mesh transform there.
  uint16_t queryStamp = 0;
  int8_t rayBoxChild = -1;  // the compound child the box is, -1 for the body's own shape
  bool hasRayBox = false;
  float rayBox[15];  // with the three fields above, exactly 64 bytes
  btTransform rayToLocal() const {
    const float* r = rayBox;
    return btTransform(btMatrix3x3(r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8]), btVector3(r[9], r[10], r[11]));
  }
  btVector3 rayBoxHalf() const { return {rayBox[12], rayBox[13], rayBox[14]}; }

  // The second line holds what a query asks of a body it hits.
  Transform* node = nullptr;       // the transform the body follows
  GameObject* owner = nullptr;     // the node's object
  Rigidbody* rigidbody = nullptr;  // set for a rigidbody's body
  Collider* rayBoxCollider = nullptr;  // the collider the ray box is
  std::vector<Collider*> colliders;
  bool trigger = false;
  bool dynamic = false;     // moved by the simulation
  bool controller = false;
  bool inWorld = false;
  std::vector<Collider*> children;  // the collider of each compound child (rigidbodies)
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btTriangleMesh>> meshes;
  std::unique_ptr<btCollisionObject> object;
  std::unique_ptr<TriangleGrid> rayMesh;  // a static mesh's triangles filed for rays
  glm::vec3 offset{0.0f};  // body origin relative to the node, in the node's rotated frame
  glm::vec3 builtScale{1.0f};
  uint32_t syncedVersion = 0;
  int layer = 0;
  bool badPoseLogged = false;
  // Interpolation of the rendered pose between the last two steps.
  glm::vec3 previousPosition{0.0f}, currentPosition{0.0f};
  glm::quat previousRotation{1, 0, 0, 0}, currentRotation{1, 0, 0, 0};
  uint32_t interpolatedVersion = 0;

  btRigidBody* rigid() const { return object ? btRigidBody::upcast(object.get()) : nullptr; }
  // The collider a contact or hit refers to (child index of a compound).
  Collider* colliderAt(int index) const;
};

inline Body* bodyOf(const btCollisionObject* object) {
  return object ? static_cast<Body*>(object->getUserPointer()) : nullptr;
}

// Hits this close to the start of a cast mean it began inside that collider.
inline constexpr float kStartInside = 1e-5f;

// The compound child (or triangle) a Bullet hit names; -1 when none.
inline int childIndex(const btCollisionWorld::LocalShapeInfo* info) { return info ? info->m_triangleIndex : -1; }

// A filter for queries and sweeps.
struct QueryFilter {
  LayerMask mask = LayerMask::everything();
  bool hitTriggers = true;
  const Body* ignore = nullptr;
  const Transform* ignoreUnder = nullptr;  // colliders in this hierarchy are ignored (a controller's own parts)
  bool skipStartInside = true;  // false: a hit at the start counts unless the motion leaves its surface
  bool accepts(const Body* body) const {
    // The node's current layer: a layer set since the last step already counts.
    return body && body != ignore && (hitTriggers || !body->trigger) &&
           mask.contains(body->owner->layer()) && !(ignoreUnder && body->node->isChildOf(*ignoreUnder));
  }
};

struct SweepHit {
  float fraction = 1.0f;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // the collider's, read from the body hit
};

// How deep a shape sinks into a collider, and the way out of it.
struct Overlap {
  glm::vec3 normal{0.0f};  // unit, out of the collider
  float depth = 0.0f;
  glm::vec3 point{0.0f};
  Collider* collider = nullptr;
};

struct WorldImpl {
  WorldImpl();
  ~WorldImpl();

  // Bodies (bodies.cpp).
  void addCollider(Collider& c);
  void removeCollider(Collider& c, bool forgetContacts = true);
  void addRigidbody(Rigidbody& rb);
  void removeRigidbody(Rigidbody& rb);
  void rebuild(Body& body);
  void buildSingle(Body& body);
  void buildRigid(Body& body, const glm::vec3& velocity, const glm::vec3& angularVelocity, bool fresh);
  std::unique_ptr<btCollisionShape> makeShape(const Collider& c, const glm::vec3& scale, bool convexOnly,
                                              Body& body);
  void destroyBody(Body& body);
  // Wakes the simulated bodies whose bounds meet `body`'s: what rested on it must fall when it goes or moves.
  void wakeAround(const Body& body);
  void updateFilter(Body& body);
  int groupOf(const Body& body) const { return int(1u << body.layer); }
  int maskOf(const Body& body) const { return int(masks[body.layer]); }

  // Step (world_step.cpp).
  void sync();
  void syncBody(Body& body);
  btTransform poseOf(const Body& body) const;
  void writeBack();
  void interpolate(float alpha);

  // Queries (queries.cpp).
  std::optional<SweepHit> ray(const glm::vec3& from, const glm::vec3& to, const QueryFilter& filter) const;
  std::vector<SweepHit> rayAll(const glm::vec3& from, const glm::vec3& to, const QueryFilter& filter) const;
  // What rayAll answers, found the slow way: every body tested, meshes and boxes through Bullet, no grid. The fast
  // paths are checked against it.
  std::vector<SweepHit> rayAllEveryBody(const glm::vec3& from, const glm::vec3& to, const QueryFilter& filter) const;
  bool touchingSolid(const Body& body);
  std::optional<SweepHit> sweep(const btConvexShape& shape, const btTransform& from, const btTransform& to,
                                const QueryFilter& filter) const;
  std::vector<Collider*> overlap(btCollisionShape& shape, const btTransform& pose, const QueryFilter& filter);
  // The deepest of the shape's overlaps at `pose` deeper than `least`, if any.
  std::optional<Overlap> deepestOverlap(btCollisionShape& shape, const btTransform& pose, const QueryFilter& filter,
                                        float least);

  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  mutable btDbvtBroadphase broadphase;  // ray walks are reads, through a non-const interface
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  std::vector<std::unique_ptr<Body>> bodies;
  uint32_t masks[32];
  glm::vec3 gravity{0.0f, -9.81f, 0.0f};
  ContactTracker contacts;
  ParticleTracker particles;
  mutable QueryGrid grid;
  // Files the body in the query grid by its current bounds and refreshes its ray box (ray_query.cpp); called
  // wherever a body's pose or shape changes.
  void placeInGrid(Body& body) const;
  uint32_t stepCount = 0;
  // Bulk additions leave the broadphase trees unbalanced; they are rebuilt before the next step or query.
  mutable int addedSinceOptimize = 0;
  void optimizeIfNeeded() const {
    if (addedSinceOptimize < 32) return;
    broadphase.optimize();
    addedSinceOptimize = 0;
  }
};

}  // namespace ink::physics
