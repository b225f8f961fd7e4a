/*
 * Collects a scene's static colliders as world-space triangles and fingerprints them.
 * gatherStaticColliders filters with isNavObstacle and hands each accepted collider to
 * addCollider, which appends its triangles through addMesh or a box through addBox. Both offset
 * new indices by the number of vertices already there. hashNavInput digests the lists in order, so
 * the order of the colliders counts too.
 */
#include "engine/nav/nav_input.hpp"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/world.hpp"
#include "engine/nav/nav_digest.hpp"
#include "engine/nav/nav_exclude.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/scene/scene.hpp"

namespace ink {

void NavInputGeometry::addBox(const glm::mat4& toWorld, const glm::vec3& center, const glm::vec3& size) {
  const int base = static_cast<int>(vertices.size());
  const glm::vec3 h = size * 0.5f;
  // Bits 0, 1 and 2 of i choose the sign of x, y and z, so corner 5 is (+x, -y, +z). kFaces relies
  // on this numbering.
  for (int i = 0; i < 8; ++i) {
    const glm::vec3 corner(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z);
    vertices.emplace_back(toWorld * glm::vec4(center + corner, 1.0f));
  }
  // Two triangles per face; the bake reads faces from either side, so winding does not matter.
  static constexpr int kFaces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
  // Splitting into f0 f1 f2 and f0 f2 f3 needs the corners listed round the face: {0, 1, 3, 2}
  // gives 0 1 3 and 0 3 2.
  for (const auto& f : kFaces)
    for (int t : {f[0], f[1], f[2], f[0], f[2], f[3]}) triangles.push_back(base + t);
}

void NavInputGeometry::addMesh(const glm::mat4& toWorld, const std::vector<glm::vec3>& meshVertices,
                               const std::vector<uint32_t>& indices) {
  const int base = static_cast<int>(vertices.size());
  for (const glm::vec3& v : meshVertices) vertices.emplace_back(toWorld * glm::vec4(v, 1.0f));
  // One or two left-over indices are ignored: 7 indices give two triangles.
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    if (indices[i] >= meshVertices.size() || indices[i + 1] >= meshVertices.size() ||
        indices[i + 2] >= meshVertices.size())
      continue;  // a broken index names no triangle
    for (size_t k = 0; k < 3; ++k) triangles.push_back(base + static_cast<int>(indices[i + k]));
  }
}

namespace {

glm::vec3 boundsSize(const ShapeDesc& shape) {
  switch (shape.kind) {
    case ShapeDesc::Kind::Box: return shape.size;
    case ShapeDesc::Kind::Sphere: return glm::vec3(2.0f * shape.radius);
    case ShapeDesc::Kind::Capsule: return {2.0f * shape.radius, std::max(shape.height, 2.0f * shape.radius), 2.0f * shape.radius};
    default: break;
  }
  if (!shape.vertices || shape.vertices->empty()) return glm::vec3(0.0f);
  glm::vec3 lo = shape.vertices->front(), hi = lo;
  for (const glm::vec3& v : *shape.vertices) {
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  return hi - lo;
}

// Needs at least one vertex. Mesh vertices need not surround their origin, so the box must be
// shifted by this centre.
glm::vec3 meshBoundsCenter(const std::vector<glm::vec3>& vertices) {
  glm::vec3 lo = vertices.front(), hi = lo;
  for (const glm::vec3& v : vertices) {
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  return (lo + hi) * 0.5f;
}

}  // namespace

void NavInputGeometry::addCollider(const Collider& collider) {
  const ShapeDesc shape = collider.shape();
  const glm::mat4& toWorld = collider.transform().localToWorldMatrix();
  const bool mesh = shape.kind == ShapeDesc::Kind::TriangleMesh || shape.kind == ShapeDesc::Kind::ConvexMesh;
  if (mesh && shape.vertices && shape.indices && shape.indices->size() >= 3) {
    // The centre is applied before toWorld, so it turns and scales with the object.
    addMesh(toWorld * glm::translate(glm::mat4(1.0f), collider.center()), *shape.vertices, *shape.indices);
    return;
  }
  const glm::vec3 size = boundsSize(shape);
  // Only a size of zero on all three axes is skipped; a flat 4 by 0 by 4 box is still added.
  if (size == glm::vec3(0.0f)) return;
  const glm::vec3 offset = mesh ? meshBoundsCenter(*shape.vertices) : glm::vec3(0.0f);
  addBox(toWorld, collider.center() + offset, size);
}

bool isNavObstacle(const Collider& collider, LayerMask layers) {
  return collider.isActiveAndEnabled() && !collider.isTrigger() && !collider.attachedRigidbody() &&
         !dynamic_cast<const CharacterController*>(&collider) && layers.contains(collider.gameObject().layer()) &&
         !collider.getComponentInParent<NavExclude>();
}

NavInputGeometry gatherStaticColliders(const Scene& scene, LayerMask layers) {
  NavInputGeometry geometry;
  for (Collider* c : World::current().findObjectsOfType<Collider>())
    if (c->gameObject().scene() == &scene && isNavObstacle(*c, layers)) geometry.addCollider(*c);
  return geometry;
}

NavInputHash hashNavInput(const NavInputGeometry& geometry, const NavBakeSettings& settings) {
  nav::Digest d;
  // Settings keep four decimals and coordinates three: 1.2341 and 1.2344 both enter as 1234 at
  // scale 1000.
  auto quantized = [&](float v, float scale) { d.addInt(static_cast<int32_t>(std::lround(v * scale))); };
  for (float s : {settings.agentRadius, settings.agentHeight, settings.agentClimb, settings.agentSlope,
                  settings.cellSize, settings.cellHeight})
    quantized(s, 10000.0f);
  // Each count precedes its list, so the same integers divided differently between vertices and
  // triangles do not hash alike.
  d.addInt(static_cast<int32_t>(geometry.vertices.size()));
  for (const glm::vec3& v : geometry.vertices)
    for (int k = 0; k < 3; ++k) quantized(v[k], 1000.0f);
  d.addInt(static_cast<int32_t>(geometry.triangles.size()));
  for (int i : geometry.triangles) d.addInt(i);
  return d.finish();
}

}  // namespace ink
