/*
 * Describes each collider's geometry as a ShapeDesc and calls changed() whenever a setter alters
 * it. Primitive shapes copy their sizes into the description, while a mesh hands out pointers to
 * its vertex and index lists. Those lists are the collider's own or come from the mesh source,
 * looked up on first need.
 */
#include "engine/physics/primitive_colliders.hpp"

#include "engine/core/game_object.hpp"
#include "engine/log/log.hpp"

namespace ink {

void BoxCollider::setSize(const glm::vec3& size) {
  m_Size = size;
  changed();
}
ShapeDesc BoxCollider::shape() const {
  ShapeDesc d;
  d.kind = ShapeDesc::Kind::Box;
  d.size = m_Size;
  return d;
}

void SphereCollider::setRadius(float radius) {
  m_Radius = radius;
  changed();
}
ShapeDesc SphereCollider::shape() const {
  ShapeDesc d;
  d.kind = ShapeDesc::Kind::Sphere;
  d.radius = m_Radius;
  return d;
}

void CapsuleCollider::setRadius(float radius) {
  m_Radius = radius;
  changed();
}
void CapsuleCollider::setHeight(float height) {
  m_Height = height;
  changed();
}
ShapeDesc CapsuleCollider::shape() const {
  ShapeDesc d;
  d.kind = ShapeDesc::Kind::Capsule;
  d.radius = m_Radius;
  d.height = m_Height;
  return d;
}

void MeshCollider::setMesh(std::vector<glm::vec3> vertices, std::vector<uint32_t> indices) {
  m_Vertices = std::move(vertices);
  m_Indices = std::move(indices);
  changed();
}
void MeshCollider::setSharedMesh(AssetPtr<Asset> mesh) {
  m_Mesh = std::move(mesh);
  // The old result and the flag must both go before changed(), or the next shape() would still
  // return the former mesh's triangles.
  resolved_.reset();
  resolveTried_ = false;
  changed();
}

const MeshShape* MeshCollider::resolvedShape() const {
  if (!resolveTried_) {
    // Marks the attempt, not its success, so a failed lookup warns once and is not repeated until
    // setSharedMesh().
    resolveTried_ = true;
    Engine* engine = Engine::tryCurrent();
    MeshShapeSource* source = engine ? engine->findService<MeshShapeSource>() : nullptr;
    if (source) resolved_ = source->shapeOf(m_Mesh.get(), gameObject());
    if (!resolved_)
      log::warning("MeshCollider on '" + gameObject().name() + "' has no triangles" +
                   (m_Mesh ? " in '" + m_Mesh->path() + "#" + m_Mesh->name() + "'" : std::string()) +
                   (source ? "" : " (no mesh source installed)"));
  }
  // Valid while resolved_ holds the shape, which a new shared mesh ends.
  return resolved_.get();
}

void MeshCollider::setConvex(bool convex) {
  m_Convex = convex;
  changed();
}
ShapeDesc MeshCollider::shape() const {
  ShapeDesc d;
  d.kind = m_Convex ? ShapeDesc::Kind::ConvexMesh : ShapeDesc::Kind::TriangleMesh;
  d.vertices = &m_Vertices;
  d.indices = &m_Indices;
  // Inline vertices win, and then the source is never asked. If the lookup fails too, the pointers
  // stay on the collider's own lists.
  if (m_Vertices.empty())
    if (const MeshShape* shape = resolvedShape()) {
      d.vertices = &shape->vertices;
      d.indices = &shape->indices;
    }
  return d;
}

}  // namespace ink
