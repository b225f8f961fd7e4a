#include "engine/physics/meshes/physics_meshes.hpp"

#include <map>

#include "engine/core/game_object.hpp"
#include "engine/physics/mesh_shape_source.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace ink {
namespace {

class RenderMeshShapes : public MeshShapeSource {
 public:
  std::shared_ptr<const MeshShape> shapeOf(const Asset* asset, const GameObject& owner) override {
    const Mesh* mesh = asset ? dynamic_cast<const Mesh*>(asset) : nullptr;
    if (!asset)
      if (const auto* filter = owner.getComponent<MeshFilter>()) mesh = filter->mesh.get();
    if (!mesh || mesh->indices.empty()) return nullptr;
    // Level geometry shares a few meshes among many colliders: one copy of the triangles each.
    Cached& slot = cache_[mesh];
    if (auto shape = slot.shape.lock(); shape && slot.mesh.get() == mesh) return shape;
    auto shape = std::make_shared<MeshShape>(MeshShape{mesh->vertices, mesh->indices});
    slot = {Ref<Mesh>(const_cast<Mesh*>(mesh)), shape};
    return shape;
  }

 private:
  struct Cached {
    Ref<Mesh> mesh;  // goes null with the mesh, so a new mesh at the same address is not mistaken for it
    std::weak_ptr<const MeshShape> shape;
  };
  std::map<const Mesh*, Cached> cache_;
};

}  // namespace

void installPhysicsMeshes(Engine& engine) {
  if (!engine.findService<MeshShapeSource>())
    engine.addService(typeid(MeshShapeSource), std::make_unique<RenderMeshShapes>());
}

}  // namespace ink
