#pragma once
// Mesh colliders from mesh resources. Physics does not know the render module's meshes: a bridge library
// (engine/physics/meshes) registers a MeshShapeSource service that turns one into triangles, and a MeshCollider
// asks it when it is built.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/app/engine.hpp"
#include "engine/resources/asset.hpp"

namespace ink {

class GameObject;

struct MeshShape {
  std::vector<glm::vec3> vertices;
  std::vector<uint32_t> indices;  // triangles
};

class MeshShapeSource : public Service {
 public:
  // The triangles of `mesh`, or when it is null of the mesh `owner` shows; null when there is none (or `mesh` is not
  // a mesh). Shapes are shared by every collider of the same mesh.
  virtual std::shared_ptr<const MeshShape> shapeOf(const Asset* mesh, const GameObject& owner) = 0;
};

}  // namespace ink
