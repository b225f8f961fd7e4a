/*
 * Turns a UI draw list into GL draw calls in three stages. build makes the programs, buffers and
 * samplers and has to succeed before anything else runs. prepare then takes the frame's list,
 * refills the buffers if needed and leaves each batch described by a range in runs_. drawInScene
 * and drawOverlay split the batches between them by render mode, and both hand drawBatch a matrix
 * from canvas units to clip space. begin and end bracket the GL state they share.
 */
#include "engine/render_gl/gl_ui_pass.hpp"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render_gl/gl_ui_shaders.hpp"
#include "engine/ui/canvas.hpp"

namespace ink::gl {

namespace {
// Stands in for a missing clip rect, stored as min x, min y, max x, max y. Unclipped quads are
// drawn by programs without the clip test, so it merely fills the vertex attribute.
constexpr float kNoClip = 1e30f;

void attribute(GLuint index, GLint size, size_t stride, size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, GLsizei(stride), reinterpret_cast<void*>(offset));
}

// Whether a camera canvas's view (taken when the UI was laid out) is this camera's.
bool facesCamera(const ui::CameraView& v, const Camera& camera) {
  const Transform& t = camera.transform();
  // The dot product is taken as absolute because q and -q are the same rotation. A limit of
  // 0.99999 lets the two poses differ by about half a degree.
  return glm::length(v.position - t.position()) < 1e-3f && std::abs(glm::dot(v.rotation, t.rotation())) > 0.99999f &&
         std::abs(v.fieldOfView - camera.fieldOfView) < 1e-3f;
}
}  // namespace

// Needs the GL context current if build got as far as making objects. Ids still at zero, as after
// a failed build, are skipped.
UiPass::~UiPass() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
  if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
  if (imageSampler_) glDeleteSamplers(1, &imageSampler_);
  if (coverageSampler_) glDeleteSamplers(1, &coverageSampler_);
}

namespace {
// Sprites sit side by side in sheets: no wrapping into the neighbour across the edge.
GLuint clampingSampler(GLint minFilter) {
  GLuint sampler = 0;
  glGenSamplers(1, &sampler);
  glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, minFilter);
  glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return sampler;
}
}  // namespace

bool UiPass::build(TextureCache& textures, std::string& error) {
  textures_ = &textures;
  const char* kindDefines[kKinds] = {"", "#define IMAGE\n", "#define COVERAGE\n"};
  const char* kindNames[kKinds] = {"ui", "ui image", "ui text"};
  for (int kind = 0; kind < kKinds; ++kind)
    for (int clipped = 0; clipped < 2; ++clipped) {
      // GLSL wants the version line first, so the defines go between it and the shared body.
      const std::string fragment = std::string("#version 330 core\n") + kindDefines[kind] +
                                   (clipped ? "#define CLIPPED\n" : "") + shaders::kUiFragmentBody;
      Variant& v = variants_[kind][clipped];
      const std::string name = std::string(kindNames[kind]) + (clipped ? " clipped" : "");
      if (!v.program.build(name, shaders::kUiVertex, fragment.c_str(), error)) return false;
      v.canvasToClip = v.program.uniform("u_canvasToClip");
      v.program.use();
      // Uniform values stay with their program, so setting the texture unit once is enough. The
      // plain variant never samples, so its location may be -1, which GL ignores.
      glUniform1i(v.program.uniform("u_texture"), 0);
    }
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  // The vertex array records the attribute pointers and the index buffer binding, so both must be
  // set while it is bound. begin then restores them with a single bind.
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  attribute(0, 3, sizeof(GpuVertex), offsetof(GpuVertex, position));
  attribute(1, 2, sizeof(GpuVertex), offsetof(GpuVertex, uv));
  attribute(2, 4, sizeof(GpuVertex), offsetof(GpuVertex, color));
  attribute(3, 4, sizeof(GpuVertex), offsetof(GpuVertex, clip));
  glBindVertexArray(0);
  imageSampler_ = clampingSampler(GL_LINEAR_MIPMAP_LINEAR);
  coverageSampler_ = clampingSampler(GL_LINEAR);  // atlases have no mipmaps to bleed between glyphs
  return true;
}

void UiPass::prepare(const ui::DrawList* list) {
  // An empty list counts as none, so the draw methods can test list_ alone.
  list_ = list && !list->quads.empty() ? list : nullptr;
  if (!list_) return;
  // The pointer is compared too, since two lists may carry the same revision number.
  if (list_ != uploadedList_ || list_->revision != uploadedRevision_) upload(*list_);
  // Lets camera canvases be claimed afresh, so this has to run once a frame, before the first
  // drawInScene.
  for (BatchRuns& b : batchRuns_) b.drawnThisFrame = false;
}

void UiPass::upload(const ui::DrawList& list) {
  uploadedList_ = &list;
  uploadedRevision_ = list.revision;
  vertices_.clear();
  for (const ui::UiQuad& q : list.quads) {
    const glm::vec4 clip = q.clipped ? q.clip : glm::vec4(-kNoClip, -kNoClip, kNoClip, kNoClip);
    for (const ui::UiVertex& v : q.v) vertices_.push_back({v.position, v.uv, q.color, clip});
  }
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(GpuVertex)), vertices_.data(), GL_DYNAMIC_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  // Indices depend on the quad count alone, so they are rebuilt just when the list outgrows them.
  // With 100 quads, indices for 200 are written (1200 of them), and a later list of 150 reuses
  // them.
  if (list.quads.size() > indexedQuads_) {
    indexedQuads_ = list.quads.size() * 2;  // room to grow
    std::vector<uint32_t> indices;
    indices.reserve(indexedQuads_ * 6);
    for (uint32_t q = 0; q < indexedQuads_; ++q) {
      const uint32_t b = q * 4;  // bottom-left, top-left, top-right, bottom-right
      indices.insert(indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
    // The index buffer binding belongs to the vertex array, so binding that array is what makes
    // glBufferData reach indexBuffer_.
    glBindVertexArray(vao_);
    glBufferData(
        GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)), indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
  }
  runs_.clear();
  batchRuns_.assign(list.batches.size(), {});
  for (size_t b = 0; b < list.batches.size(); ++b) {
    const ui::UiBatch& batch = list.batches[b];
    batchRuns_[b].firstRun = uint32_t(runs_.size());
    for (uint32_t q = batch.firstQuad; q < batch.firstQuad + batch.quadCount; ++q) {
      const ui::UiQuad& quad = list.quads[q];
      // A null texture always means kPlain, which is why drawBatch may dereference the texture of
      // any other kind.
      const Kind kind = !quad.texture ? kPlain : quad.alphaTexture ? kCoverage : kImage;
      // Looks back no further than this batch's first run, because each batch is drawn with its
      // own matrix. Only neighbours merge, as blending depends on order: textures A, A, B, A give
      // three runs, of 2, 1 and 1 quads.
      Run* last = runs_.size() > batchRuns_[b].firstRun ? &runs_.back() : nullptr;
      if (last && last->texture == quad.texture && last->kind == kind && last->clipped == quad.clipped)
        ++last->quadCount;
      else
        runs_.push_back({q, 1, quad.texture, kind, quad.clipped});
    }
    batchRuns_[b].runCount = uint32_t(runs_.size()) - batchRuns_[b].firstRun;
  }
}

void UiPass::begin() {
  glBindVertexArray(vao_);
  glActiveTexture(GL_TEXTURE0);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // The shaders output premultiplied colour, so the source factor is one. White at alpha 0.5
  // arrives as 0.5, and over a background of 0.2 gives 0.5 + 0.2 * 0.5 = 0.6.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // UI quads are tested against depth but leave none behind, so overlapping ones layer by list
  // order. end must turn writes back on, or later depth clears would do nothing.
  glDepthMask(GL_FALSE);
}

void UiPass::end() {
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  // A bound sampler object overrides the filtering and wrapping of whatever texture is on the
  // unit, so it must not stay bound for later passes.
  glBindSampler(0, 0);
  glBindTexture(GL_TEXTURE_2D, 0);
  glBindVertexArray(0);
}

void UiPass::drawBatch(size_t batch, const glm::mat4& canvasToClip) {
  const BatchRuns& range = batchRuns_[batch];
  // Starts at null so the matrix is sent at least once per batch; each program holds its own copy
  // of the uniform, hence the upload again at each switch.
  const Variant* current = nullptr;
  for (uint32_t r = range.firstRun; r < range.firstRun + range.runCount; ++r) {
    const Run& run = runs_[r];
    const Variant* variant = &variants_[run.kind][run.clipped];
    if (variant != current) {
      current = variant;
      variant->program.use();
      glUniformMatrix4fv(variant->canvasToClip, 1, GL_FALSE, glm::value_ptr(canvasToClip));
    }
    if (run.kind != kPlain) {
      glBindSampler(0, run.kind == kImage ? imageSampler_ : coverageSampler_);
      glBindTexture(GL_TEXTURE_2D, textures_->ui(*run.texture));
    }
    // The last argument is a byte offset into the index buffer: a run starting at quad 3 begins at
    // index 18, byte 72.
    glDrawElements(GL_TRIANGLES, GLsizei(run.quadCount * 6), GL_UNSIGNED_INT,
        reinterpret_cast<void*>(uintptr_t(run.firstQuad) * 6 * sizeof(uint32_t)));
    ++drawCalls_;
  }
}

// World canvases: by every camera drawing their layer. Camera canvases: by their own camera when the view names it,
// else by the first such camera with the pose they were laid out for (a UI camera may share the main one's pose).
bool UiPass::seenBy(size_t b, const Camera& camera) {
  const ui::UiBatch& batch = list_->batches[b];
  if (batchRuns_[b].runCount == 0 || batch.mode == ui::RenderMode::ScreenSpaceOverlay) return false;
  if (!camera.drawsLayer(batch.canvas->gameObject().layer())) return false;
  if (batch.mode == ui::RenderMode::WorldSpace) return true;
  if (batch.camera.source) return batch.camera.source == &camera;
  // This claims the canvas as well as testing it, so a second camera with the same pose gets
  // false. The layer test comes earlier so that a camera which can't draw the canvas doesn't use
  // up the claim.
  if (batchRuns_[b].drawnThisFrame || !facesCamera(batch.camera, camera)) return false;
  batchRuns_[b].drawnThisFrame = true;
  return true;
}

void UiPass::drawInScene(const CameraView& view) {
  // Reset on each call, here and in drawOverlay, so drawCalls() covers just the latest of them.
  drawCalls_ = 0;
  if (!list_) return;
  const Camera& camera = *view.camera;
  const glm::mat4 viewProjection = view.projection * view.view;
  bool begun = false;
  for (size_t b = 0; b < list_->batches.size(); ++b) {
    if (!seenBy(b, camera)) continue;
    // State is touched only once a batch is known to be visible, so a camera that sees no UI costs
    // no GL calls here.
    if (!begun) {
      begin();
      glEnable(GL_DEPTH_TEST);
      glDepthFunc(GL_LEQUAL);
      begun = true;
    }
    drawBatch(b, viewProjection * list_->batches[b].canvasToWorld);
  }
  if (begun) end();
}

void UiPass::drawOverlay(glm::ivec2 screen) {
  drawCalls_ = 0;
  if (!list_) return;
  // Wide depth range: elements may sit off the canvas plane.
  const glm::mat4 pixelsToClip = glm::ortho(0.0f, float(screen.x), 0.0f, float(screen.y), -1e4f, 1e4f);
  bool begun = false;
  for (size_t b = 0; b < list_->batches.size(); ++b) {
    const ui::UiBatch& batch = list_->batches[b];
    if (batch.mode != ui::RenderMode::ScreenSpaceOverlay || batchRuns_[b].runCount == 0) continue;
    if (!begun) {
      begin();
      glDisable(GL_DEPTH_TEST);
      glDisable(GL_SCISSOR_TEST);
      glViewport(0, 0, screen.x, screen.y);
      begun = true;
    }
    // canvasToWorld takes an overlay canvas to screen pixels with the origin at the bottom left;
    // on a 1920 by 1080 screen, pixel (960, 540) lands at clip (0, 0).
    drawBatch(b, pixelsToClip * batch.canvasToWorld);
  }
  if (begun) end();
}

}  // namespace ink::gl
