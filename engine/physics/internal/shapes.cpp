// Bullet shapes from collider descriptions, with bad sizes clamped and reported.
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include "engine/core/game_object.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/internal/bullet_math.hpp"
#include "engine/physics/internal/world_impl.hpp"

namespace ink::physics {
namespace {

// The floor for both lengths and scale factors, so their product in a box's half extents stays
// above zero.
constexpr float kMinSize = 1e-3f;

// A usable positive length; warns once per bad value read.
float clampLength(float v, const Collider& c, const char* what) {
  if (std::isfinite(v) && v >= kMinSize) return v;
  // A finite negative length keeps its magnitude, so -2 becomes 2; zero, NaN, infinities and
  // anything nearer zero than kMinSize become kMinSize.
  const float fixed = std::isfinite(v) && v < 0.0f && -v >= kMinSize ? -v : kMinSize;
  log::warning("Collider on '" + c.gameObject().name() + "' has an invalid " + what + " (" + std::to_string(v) +
               "); using " + std::to_string(fixed));
  return fixed;
}

glm::vec3 usableScale(const glm::vec3& s) {
  glm::vec3 out;
  // The sign of a mirrored axis is dropped: (-2, 0, NaN) gives (2, 0.001, 1).
  for (int i = 0; i < 3; ++i) out[i] = std::isfinite(s[i]) ? std::max(std::abs(s[i]), kMinSize) : 1.0f;
  return out;
}

std::unique_ptr<btCollisionShape> hull(const std::vector<glm::vec3>& vertices, const glm::vec3& scale) {
  auto shape = std::make_unique<btConvexHullShape>();
  // Passing false puts off the bounds update for each point; the single recalcLocalAabb after the
  // loop does it once.
  for (const glm::vec3& v : vertices)
    if (isFinite(v)) shape->addPoint(toBt(v * scale), false);
  shape->recalcLocalAabb();
  shape->setMargin(0.005f);
  return shape;
}

}  // namespace

// Returns null for a mesh with no vertices or no usable triangle, so callers must check. The body
// is touched only for a triangle mesh, whose data it then owns.
std::unique_ptr<btCollisionShape> WorldImpl::makeShape(const Collider& c, const glm::vec3& rawScale, bool convexOnly,
                                                       Body& body) {
  const ShapeDesc d = c.shape();
  const glm::vec3 scale = usableScale(rawScale);
  switch (d.kind) {
    case ShapeDesc::Kind::Box: {
      glm::vec3 half;
      for (int i = 0; i < 3; ++i) half[i] = clampLength(d.size[i], c, "box size") * scale[i] * 0.5f;
      auto box = std::make_unique<btBoxShape>(toBt(half));
      // Thin boxes get a smaller margin: a least half extent of 0.05 gives 0.01, and from 0.2 up
      // it stays 0.04.
      box->setMargin(std::min(0.04f, 0.2f * std::min({half.x, half.y, half.z})));
      return box;
    }
    case ShapeDesc::Kind::Sphere:
      // A sphere has one radius, so uneven scale takes its largest axis: radius 0.5 at scale (1,
      // 2, 1) gives 1.
      return std::make_unique<btSphereShape>(clampLength(d.radius, c, "radius") *
                                             std::max({scale.x, scale.y, scale.z}));
    case ShapeDesc::Kind::Capsule: {
      const float r = clampLength(d.radius, c, "radius") * std::max(scale.x, scale.z);
      const float h = clampLength(d.height, c, "height") * scale.y;
      // Bullet takes the distance between the cap centres, not the full height: h = 2 and r = 0.5
      // give 1. A height below the diameter gives 0, which is a sphere.
      return std::make_unique<btCapsuleShape>(r, std::max(0.0f, h - 2.0f * r));
    }
    case ShapeDesc::Kind::ConvexMesh:
    case ShapeDesc::Kind::TriangleMesh: {
      if (!d.vertices || d.vertices->empty()) return nullptr;
      if (d.kind == ShapeDesc::Kind::ConvexMesh || convexOnly) return hull(*d.vertices, scale);
      auto mesh = std::make_unique<btTriangleMesh>(true, false);
      const auto& v = *d.vertices;
      const auto& idx = *d.indices;
      int dropped = 0;
      for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        if (idx[i] >= v.size() || idx[i + 1] >= v.size() || idx[i + 2] >= v.size()) {
          ++dropped;
          continue;
        }
        mesh->addTriangle(toBt(v[idx[i]] * scale), toBt(v[idx[i + 1]] * scale), toBt(v[idx[i + 2]] * scale), false);
      }
      if (dropped || idx.size() % 3)
        log::warning("MeshCollider on '" + c.gameObject().name() + "' has bad indices; skipped " +
                     std::to_string(dropped) + " triangles");
      if (mesh->getNumTriangles() == 0) return nullptr;
      auto shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true, true);
      // The shape keeps only a raw pointer to the mesh, so the body holds it; moving the
      // unique_ptr leaves its address unchanged.
      body.meshes.push_back(std::move(mesh));
      return shape;
    }
  }
  return nullptr;
}

}  // namespace ink::physics
