#pragma once
// The lit forward pass of one camera into the bound framebuffer: opaque renderers first, then transparent ones back
// to front with blending (internal to the GL renderer).
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/render/material.hpp"
#include "engine/render/render_backend.hpp"
#include "engine/render_gl/gl_mesh_cache.hpp"
#include "engine/render_gl/gl_program.hpp"
#include "engine/render_gl/gl_texture_cache.hpp"

namespace ink::gl {

class ForwardPass {
 public:
  // `textures` must outlive the pass.
  bool build(TextureCache& textures, std::string& error);
  void draw(const CameraView& view, const FrameData& frame);
  int drawCalls() const { return drawCalls_; }
  MeshCache& meshes() { return meshes_; }

 private:
  struct Item {
    const Renderer* renderer;
    const Mesh* mesh;
    int subMesh;
    const Material* material;
    float distance;
  };
  struct Locations {
    GLint model, viewProjection, normalMatrix, color, emission, lit, ambient, lightCount, lightPosition,
        lightDirection, lightColor, lightParams, cameraPosition, fogMode, fogColor, fogParams, textured, cutoff;
  };
  void gather(const CameraView& view);
  void setFrameUniforms(const CameraView& view, const FrameData& frame);
  void drawItem(const Item& item, const FrameData& frame);
  void setSurface(const Material* material);

  Program program_;
  TextureCache* textures_ = nullptr;
  Locations at_{};
  MeshCache meshes_;
  std::vector<Item> opaque_, transparent_;
  glm::vec3 cameraPosition_{0.0f};
  int drawCalls_ = 0;
};

}  // namespace ink::gl
