/*
 * Finds the mesh to draw in the object's MeshFilter, remembering that filter between calls.
 */
#include "engine/render/mesh_renderer.hpp"

namespace ink {

const Mesh* MeshRenderer::drawnMesh() const {
  if (!filter_) filter_ = Ref<MeshFilter>(getComponent<MeshFilter>());
  const MeshFilter* f = filter_.get();
  return f ? f->mesh.get() : nullptr;
}

}  // namespace ink
