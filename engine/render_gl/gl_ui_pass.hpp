#pragma once
// The UI's draw list on the GPU (internal to the GL renderer). Vertices are uploaded only when the list's revision
// moves; each batch is drawn in the list's order as runs of quads that share a texture. World canvases and camera
// canvases are drawn into a camera's scene with depth test (hidden by what stands in front of them); overlay
// canvases over the finished frame in screen pixels, after post-processing.
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <epoxy/gl.h>
#include <glm/mat4x4.hpp>

#include "engine/render/render_backend.hpp"
#include "engine/render_gl/gl_program.hpp"
#include "engine/render_gl/gl_texture_cache.hpp"
#include "engine/ui/draw_list.hpp"

namespace ink::gl {

class UiPass {
 public:
  UiPass() = default;
  UiPass(const UiPass&) = delete;
  UiPass& operator=(const UiPass&) = delete;
  ~UiPass();

  // `textures` must outlive the pass.
  bool build(TextureCache& textures, std::string& error);
  // The list drawn this frame (null: none); it must stay unchanged until the frame ends.
  void prepare(const ui::DrawList* list);
  // World canvases on layers the camera draws, and camera canvases facing it, into the bound scene target.
  void drawInScene(const CameraView& view);
  // Overlay canvases into the bound framebuffer of `screen` pixels.
  void drawOverlay(glm::ivec2 screen);
  int drawCalls() const { return drawCalls_; }

 private:
  // What a run's fragments do: llvmpipe pays for every texture fetch and test in the shader, so each has a program.
  enum Kind { kPlain, kImage, kCoverage, kKinds };
  struct Variant {
    Program program;
    GLint canvasToClip = -1;
  };
  struct Run {
    uint32_t firstQuad, quadCount;
    const ui::Texture* texture;
    Kind kind;
    bool clipped;
  };
  struct BatchRuns {
    uint32_t firstRun = 0, runCount = 0;
    bool drawnThisFrame = false;  // camera canvases: by one camera only
  };
  struct GpuVertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::vec4 color;
    glm::vec4 clip;
  };
  void upload(const ui::DrawList& list);
  bool seenBy(size_t batch, const Camera& camera);
  void begin();
  void drawBatch(size_t batch, const glm::mat4& canvasToClip);
  void end();

  TextureCache* textures_ = nullptr;
  Variant variants_[kKinds][2];  // by kind, clipped
  GLuint vao_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
  GLuint imageSampler_ = 0, coverageSampler_ = 0;
  size_t indexedQuads_ = 0;
  const ui::DrawList* list_ = nullptr;
  const ui::DrawList* uploadedList_ = nullptr;
  uint64_t uploadedRevision_ = 0;
  std::vector<GpuVertex> vertices_;
  std::vector<Run> runs_;
  std::vector<BatchRuns> batchRuns_;
  int drawCalls_ = 0;
};

}  // namespace ink::gl
