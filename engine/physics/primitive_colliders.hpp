#pragma once
// The collider shapes: box, sphere, capsule (along Y) and mesh (convex hull or static triangle mesh).
#include "engine/physics/collider.hpp"
#include "engine/physics/mesh_shape_source.hpp"

namespace ink {

class BoxCollider : public Collider {
 public:
  const glm::vec3& size() const { return m_Size; }
  void setSize(const glm::vec3& size);
  ShapeDesc shape() const override;
  template <class F>
  static void reflect(F& f) {
    Collider::reflect(f);
    f.field("m_Size", &BoxCollider::m_Size);
  }

 private:
  glm::vec3 m_Size{1.0f};
};

class SphereCollider : public Collider {
 public:
  float radius() const { return m_Radius; }
  void setRadius(float radius);
  ShapeDesc shape() const override;
  template <class F>
  static void reflect(F& f) {
    Collider::reflect(f);
    f.field("m_Radius", &SphereCollider::m_Radius);
  }

 private:
  float m_Radius = 0.5f;
};

class CapsuleCollider : public Collider {
 public:
  float radius() const { return m_Radius; }
  float height() const { return m_Height; }
  void setRadius(float radius);
  void setHeight(float height);  // total, caps included
  ShapeDesc shape() const override;
  template <class F>
  static void reflect(F& f) {
    Collider::reflect(f);
    f.field("m_Radius", &CapsuleCollider::m_Radius);
    f.field("m_Height", &CapsuleCollider::m_Height);
  }

 private:
  float m_Radius = 0.5f;
  float m_Height = 2.0f;
};

// Convex: the hull of the vertices (may move with a rigidbody). Otherwise a triangle mesh from vertices and
// index triples, for static geometry only. The triangles are the inline lists when given, else those of the mesh
// resource `m_Mesh` ("Levels/ChapterOne/Foyer#Walls"), else those of the mesh the object shows (through the
// MeshShapeSource service; a collider without any stays out of the world).
class MeshCollider : public Collider {
 public:
  void setMesh(std::vector<glm::vec3> vertices, std::vector<uint32_t> indices);
  const AssetPtr<Asset>& sharedMesh() const { return m_Mesh; }
  void setSharedMesh(AssetPtr<Asset> mesh);
  bool convex() const { return m_Convex; }
  void setConvex(bool convex);
  const std::vector<glm::vec3>& vertices() const { return m_Vertices; }
  const std::vector<uint32_t>& indices() const { return m_Indices; }
  ShapeDesc shape() const override;
  template <class F>
  static void reflect(F& f) {
    Collider::reflect(f);
    f.field("m_Convex", &MeshCollider::m_Convex);
    f.field("m_Vertices", &MeshCollider::m_Vertices);
    f.field("m_Indices", &MeshCollider::m_Indices);
    f.field("m_Mesh", &MeshCollider::m_Mesh);
  }

 private:
  const MeshShape* resolvedShape() const;
  bool m_Convex = false;
  AssetPtr<Asset> m_Mesh;
  mutable std::shared_ptr<const MeshShape> resolved_;
  mutable bool resolveTried_ = false;
  std::vector<glm::vec3> m_Vertices;
  std::vector<uint32_t> m_Indices;
};

}  // namespace ink
