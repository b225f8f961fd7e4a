#include "engine/physics/primitive_colliders.hpp"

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
void MeshCollider::setConvex(bool convex) {
  m_Convex = convex;
  changed();
}
ShapeDesc MeshCollider::shape() const {
  ShapeDesc d;
  d.kind = m_Convex ? ShapeDesc::Kind::ConvexMesh : ShapeDesc::Kind::TriangleMesh;
  d.vertices = &m_Vertices;
  d.indices = &m_Indices;
  return d;
}

}  // namespace ink
