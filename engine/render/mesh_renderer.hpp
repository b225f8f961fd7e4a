#pragma once
// The plain mesh pair: MeshFilter holds which mesh, MeshRenderer draws it with its materials.
#include "engine/core/game_object.hpp"
#include "engine/render/renderer.hpp"

namespace ink {

class MeshFilter : public Component {
 public:
  AssetPtr<Mesh> mesh;
  template <class F>
  static void reflect(F& f) {
    f.field("mesh", &MeshFilter::mesh);
  }
};

class MeshRenderer : public Renderer {
 public:
  const Mesh* drawnMesh() const override;

 private:
  mutable Ref<MeshFilter> filter_;
};

}  // namespace ink
