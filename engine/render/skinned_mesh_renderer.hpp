#pragma once
// Draws a skinned mesh deformed by bone objects. The skinning palette is computed only when read (by a drawing
// backend or a query), and only again after some bone moved.
#include <vector>

#include "engine/core/transform.hpp"
#include "engine/render/renderer.hpp"

namespace ink {

class SkinnedMeshRenderer : public Renderer {
 public:
  AssetPtr<Mesh> sharedMesh;
  Ref<Transform> rootBone;  // bones are found by name under it (under this object when unset)

  template <class F>
  static void reflect(F& f) {
    Renderer::reflect(f);
    f.field("mesh", &SkinnedMeshRenderer::sharedMesh);
    f.field("rootBone", &SkinnedMeshRenderer::rootBone);
  }

  const Mesh* drawnMesh() const override { return sharedMesh.get(); }
  // The bone objects in the skin's order; a missing bone is null (and leaves its vertices at bind pose).
  const std::vector<Ref<Transform>>& bones();
  // Per bone: mesh space at bind time to this renderer's space now.
  const std::vector<glm::mat4>& boneMatrices();
  // A vertex after skinning, in this renderer's local space.
  glm::vec3 skinnedVertex(int index);
  // How many times the palette was computed (poses are lazy: nothing reads them, nothing is computed).
  int poseEvaluations() const { return evaluations_; }

 private:
  void resolveBones();
  std::vector<Ref<Transform>> bones_;
  std::vector<glm::mat4> palette_;
  std::vector<uint32_t> seenVersions_;
  uint32_t seenOwnVersion_ = ~0u;
  const Mesh* resolvedFor_ = nullptr;
  int evaluations_ = 0;
};

}  // namespace ink
