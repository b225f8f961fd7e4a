/*
 * Keeps a renderer's material slots, its cached world box and its visibility tests, and lists it
 * with the render service while it is enabled. instanced_ runs parallel to materials_ and marks
 * the slots already cloned for this renderer. The shared setters clear those marks, so the next
 * material() or materials() call clones again.
 */
#include "engine/render/renderer.hpp"

#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_service.hpp"

namespace ink {

AssetPtr<Material> Renderer::material() {
  if (materials_.empty()) return nullptr;
  // Loading fills materials_ through reflection without touching instanced_, so the flags are
  // brought to the same length before they are indexed.
  instanced_.resize(materials_.size(), false);
  if (!instanced_[0] && materials_[0]) {
    materials_[0] = materials_[0]->clone();
    instanced_[0] = true;
  }
  return materials_[0];
}

std::vector<AssetPtr<Material>> Renderer::materials() {
  instanced_.resize(materials_.size(), false);
  for (size_t i = 0; i < materials_.size(); ++i)
    if (!instanced_[i] && materials_[i]) {
      materials_[i] = materials_[i]->clone();
      instanced_[i] = true;
    }
  return materials_;
}

void Renderer::setSharedMaterial(AssetPtr<Material> m) {
  if (materials_.empty()) materials_.resize(1);
  materials_[0] = std::move(m);
  instanced_.resize(materials_.size(), false);
  instanced_[0] = false;
}

void Renderer::setSharedMaterials(std::vector<AssetPtr<Material>> m) {
  materials_ = std::move(m);
  instanced_.assign(materials_.size(), false);
}

const Bounds& Renderer::boundsOf(const Mesh* mesh) const {
  const Transform& t = transform();
  // The box is rebuilt only when the transform's version or the mesh pointer differs from the last
  // call. The returned reference is to that cache, so a later rebuild changes what it shows.
  if (t.version() != boundsVersion_ || mesh != boundsMesh_) {
    worldBounds_ = mesh ? mesh->bounds().transformed(t.localToWorldMatrix()) : Bounds{t.position(), glm::vec3(0.0f)};
    boundsVersion_ = t.version();
    boundsMesh_ = mesh;
  }
  return worldBounds_;
}

bool Renderer::isVisibleTo(const Camera& camera) const {
  // The cheap state and layer checks come first, so the frustum and the box are worked out only
  // for candidates that pass them.
  if (!isActiveAndEnabled() || !hasMesh() || !camera.isActiveAndEnabled()) return false;
  if (!camera.drawsLayer(gameObject().layer())) return false;
  return camera.frustum().intersects(bounds());
}

bool Renderer::isVisible() const {
  for (const Camera* c : RenderService::current().cameras())
    if (isVisibleTo(*c)) return true;
  return false;
}

void Renderer::onEnable() { RenderService::current().rendererList().add(this, slot_); }
void Renderer::onDisable() { RenderService::current().rendererList().remove(slot_); }

}  // namespace ink
