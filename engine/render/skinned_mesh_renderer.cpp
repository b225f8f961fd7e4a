/*
 * Finds the bone objects a skin names and computes the matrices that carry its vertices from bind
 * pose to the current pose. skinnedVertex reads boneMatrices, which first calls bones to refresh
 * the lookup and then rebuilds the palette only if a transform version changed. bones_,
 * seenVersions_ and palette_ all use the skin's bone index.
 */
#include "engine/render/skinned_mesh_renderer.hpp"

#include "engine/core/game_object.hpp"

namespace ink {
namespace {

// Depth first, with a parent tested before its children, so the first match in that order wins
// when names repeat.
Transform* findByName(Transform& root, const std::string& name) {
  if (root.gameObject().name() == name) return &root;
  for (Transform* child : root.children())
    if (Transform* found = findByName(*child, name)) return found;
  return nullptr;
}

}  // namespace

void SkinnedMeshRenderer::resolveBones() {
  resolvedFor_ = sharedMesh.get();
  bones_.clear();
  seenVersions_.clear();
  if (!sharedMesh) return;
  Transform& root = rootBone ? *rootBone : transform();
  // A name that is not found still adds a null entry, which keeps later bones at the index the
  // skin's weights refer to.
  for (const std::string& name : sharedMesh->skin.boneNames) bones_.emplace_back(findByName(root, name));
  seenVersions_.assign(bones_.size(), ~0u);
}

const std::vector<Ref<Transform>>& SkinnedMeshRenderer::bones() {
  if (resolvedFor_ != sharedMesh.get() || bones_.empty()) resolveBones();
  return bones_;
}

const std::vector<glm::mat4>& SkinnedMeshRenderer::boneMatrices() {
  bones();
  // The palette is relative to this renderer, so its own movement makes it stale just as a bone's
  // does.
  bool stale = palette_.size() != bones_.size() || seenOwnVersion_ != transform().version();
  for (size_t i = 0; !stale && i < bones_.size(); ++i) stale = bones_[i] && bones_[i]->version() != seenVersions_[i];
  if (!stale) return palette_;
  ++evaluations_;
  const glm::mat4 toLocal = transform().worldToLocalMatrix();
  palette_.assign(bones_.size(), glm::mat4(1.0f));
  const auto& inverseBind = sharedMesh->skin.inverseBindPoses;
  for (size_t i = 0; i < bones_.size(); ++i) {
    if (!bones_[i]) continue;
    const glm::mat4 bind = i < inverseBind.size() ? inverseBind[i] : glm::mat4(1.0f);
    // Read right to left: bind pose to bone space, bone space to world, world to this renderer's
    // space.
    palette_[i] = toLocal * bones_[i]->localToWorldMatrix() * bind;
    seenVersions_[i] = bones_[i]->version();
  }
  seenOwnVersion_ = transform().version();
  return palette_;
}

glm::vec3 SkinnedMeshRenderer::skinnedVertex(int index) {
  const glm::vec3 v = sharedMesh->vertices.at(index);
  const auto& weights = sharedMesh->skin.weights;
  if (size_t(index) >= weights.size()) return v;
  const auto& palette = boneMatrices();
  glm::vec3 out(0.0f);
  float total = 0.0f;
  for (int k = 0; k < 4; ++k) {
    const float w = weights[index].weights[k];
    const int b = weights[index].bones[k];
    if (w <= 0.0f || b < 0 || size_t(b) >= palette.size()) continue;
    out += w * glm::vec3(palette[b] * glm::vec4(v, 1.0f));
    total += w;
  }
  // Skipped influences leave a total below 1, so the sum is scaled back up: usable weights of 0.5
  // and 0.25 are divided by 0.75. With none usable the vertex stays where it was.
  return total > 0.0f ? out / total : v;
}

}  // namespace ink
