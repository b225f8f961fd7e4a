#pragma once
// What draws a mesh: its materials (shared assets, or per-renderer instances once touched), world bounds, and
// whether any enabled camera sees it.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/render/bounds.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/scene/field_codecs.hpp"

namespace ink {

class Camera;

class Renderer : public Behaviour {
 public:
  template <class F>
  static void reflect(F& f) {
    f.field("materials", &Renderer::materials_);
  }

  // The first material as this renderer's own instance: made on first call, so changes touch no other renderer.
  AssetPtr<Material> material();
  std::vector<AssetPtr<Material>> materials();
  // The material slots as they are (assets shared with other renderers, or instances made earlier).
  AssetPtr<Material> sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }
  const std::vector<AssetPtr<Material>>& sharedMaterials() const { return materials_; }
  void setSharedMaterial(AssetPtr<Material> m);
  void setSharedMaterials(std::vector<AssetPtr<Material>> m);
  void setMaterial(AssetPtr<Material> m) { setSharedMaterial(std::move(m)); }

  virtual const Mesh* drawnMesh() const = 0;
  // World-space box around the mesh; empty at the object's position without one.
  const Bounds& bounds() const { return boundsOf(drawnMesh()); }
  bool hasMesh() const { return drawnMesh() != nullptr; }
  // Enabled, active, with a mesh, on a layer some enabled camera draws and inside that camera's frustum.
  bool isVisible() const;
  bool isVisibleTo(const Camera& camera) const;

  void onEnable() override;
  void onDisable() override;

 private:
  friend class RenderService;
  const Bounds& boundsOf(const Mesh* mesh) const;
  std::vector<AssetPtr<Material>> materials_;
  std::vector<bool> instanced_;
  int slot_ = -1;
  mutable Bounds worldBounds_;
  mutable uint32_t boundsVersion_ = ~0u;
  mutable const Mesh* boundsMesh_ = nullptr;
};

}  // namespace ink
