#pragma once
// The lit forward pass of one camera into the bound framebuffer: opaque renderers front to back, then transparent
// renderers and particle systems back to front with blending (internal to the GL renderer). Each draw uses the
// program variant holding only what it needs: lighting, the fog mode, skinning and the surface kind.
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/render/material.hpp"
#include "engine/render/render_backend.hpp"
#include "engine/render_gl/gl_light_choice.hpp"
#include "engine/render_gl/gl_mesh_cache.hpp"
#include "engine/render_gl/gl_program_variants.hpp"
#include "engine/render_gl/gl_skin_palette.hpp"
#include "engine/render_gl/gl_texture_cache.hpp"

namespace ink {
class SkinnedMeshRenderer;
}

namespace ink::gl {

class ParticlePass;

class ForwardPass {
 public:
  ForwardPass();
  // Builds the common variants, so a broken forward shader shows at start. `textures` must outlive the pass.
  bool build(TextureCache& textures, std::string& error);
  void setTime(float seconds) { time_ = seconds; }
  void draw(const CameraView& view, const FrameData& frame, ParticlePass& particles);
  int drawCalls() const { return drawCalls_; }
  MeshCache& meshes() { return meshes_; }
  size_t programVariants() const { return programs_.size(); }

 private:
  struct Item {
    const Renderer* renderer;
    const Mesh* mesh;
    int subMesh;
    const Material* material;
    float distance;
    const SkinnedMeshRenderer* skinned;
  };
  struct Locations {
    GLint model, viewProjection, normalMatrix, color, emission, ambient, lightPosition, lightDirection,
        lightColor, lightParams, cameraPosition, fogColor, fogParams, surfaceColor, surfaceParams, time, cutoff,
        mainTexST;
  };
  using Variants = ProgramVariants<Locations>;
  void gather(const CameraView& view);
  std::string definesFor(const Item& item, const FrameData& frame, const LightChoice& lights) const;
  const Variants::Variant* use(const Item& item, const FrameData& frame, const LightChoice& lights);
  void setFrameUniforms(const Locations& at, const FrameData& frame);
  void setLights(const Locations& at, const LightChoice& choice);
  void drawItem(const Item& item, const FrameData& frame);
  void setSurface(const Locations& at, const Material& material);
  void drawTransparent(const FrameData& frame, ParticlePass& particles);

  Variants programs_;
  TextureCache* textures_ = nullptr;
  MeshCache meshes_;
  SkinPalette palette_;
  std::vector<Item> opaque_, transparent_;
  // Which variants already hold this camera's frame uniforms (by the pass count they were set in).
  std::unordered_map<const Variants::Variant*, unsigned> primed_;
  const Variants::Variant* current_ = nullptr;
  glm::mat4 viewProjection_{1.0f};
  glm::vec3 cameraPosition_{0.0f};
  float time_ = 0.0f;
  unsigned pass_ = 0;
  int drawCalls_ = 0;
};

}  // namespace ink::gl
