#include "engine/render_gl/gl_render_backend.hpp"

#include "engine/core/game_object.hpp"
#include "engine/platform/gl_context.hpp"
#include "engine/platform/sdl_window.hpp"
#include "engine/render/camera.hpp"
#include "engine/render_gl/gl_forward_pass.hpp"
#include "engine/render_gl/gl_post_chain.hpp"
#include "engine/render_gl/gl_texture_cache.hpp"
#include "engine/render_gl/gl_ui_pass.hpp"

namespace ink {

struct GlRenderBackend::Gl {
  gl::TextureCache textures;  // first: the passes hold it
  gl::ForwardPass forward;
  gl::UiPass ui;
  gl::PostChain post;
  gl::RenderTarget scene;
  gl::PostInputs postInputs;
};

GlRenderBackend::GlRenderBackend(std::shared_ptr<SdlWindow> window)
    : window_(std::move(window)), gl_(std::make_unique<Gl>()) {}
GlRenderBackend::~GlRenderBackend() = default;

std::unique_ptr<GlRenderBackend> GlRenderBackend::create(std::shared_ptr<SdlWindow> window, std::string& error) {
  std::unique_ptr<GlRenderBackend> backend(new GlRenderBackend(std::move(window)));
  Gl& g = *backend->gl_;
  if (!g.forward.build(g.textures, error) || !g.ui.build(g.textures, error) || !g.post.build(error)) return nullptr;
  backend->halfFloat_ = gl::canRenderToHalfFloat();
  return backend;
}

glm::ivec2 GlRenderBackend::screenSize() const { return window_->drawableSize(); }
size_t GlRenderBackend::uploadedMeshes() const { return gl_->forward.meshes().size(); }
int GlRenderBackend::textureUploads() const { return gl_->textures.uploads(); }
void GlRenderBackend::setTextureFiles(std::function<std::filesystem::path(const std::string&)> resolve) {
  gl_->textures.setResolver(std::move(resolve));
}

bool GlRenderBackend::supportsRenderTextureFormat(RenderTextureFormat format) const {
  switch (format) {
    case RenderTextureFormat::ARGBHalf:
    case RenderTextureFormat::ARGBFloat:
    case RenderTextureFormat::DefaultHDR:
    case RenderTextureFormat::RGB111110Float: return halfFloat_;
    default: return true;
  }
}

void GlRenderBackend::beginFrame(const FrameData& frame) {
  frame_ = frame;
  drawCalls_ = 0;
  gl_->postInputs = {};
  gl_->postInputs.frame = frames_;
  gl_->scene.ensure(screenSize(), halfFloat_, true);
  gl_->scene.bind();
  gl_->ui.prepare(uiList_);
  baseCleared_ = false;
}

// Fill rate is the cost on a software rasteriser: the base clear is skipped when the first camera clears it all.
void GlRenderBackend::clearToBase() {
  if (baseCleared_) return;
  baseCleared_ = true;
  glDisable(GL_SCISSOR_TEST);
  glClearColor(baseClear_.r, baseClear_.g, baseClear_.b, 1.0f);
  glClearDepth(1.0);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlRenderBackend::drawView(const CameraView& view) {
  const Camera& camera = *view.camera;
  const glm::vec2 size(gl_->scene.size());
  const glm::ivec2 origin(glm::vec2(camera.rect.x, camera.rect.y) * size);
  const glm::ivec2 extent(glm::vec2(camera.rect.z, camera.rect.w) * size);
  const bool clearsAll = origin == glm::ivec2(0) && extent == gl_->scene.size() &&
                         (camera.clearFlags == CameraClearFlags::SolidColor || camera.clearFlags == CameraClearFlags::Skybox);
  if (clearsAll) baseCleared_ = true;
  clearToBase();
  glViewport(origin.x, origin.y, extent.x, extent.y);
  glScissor(origin.x, origin.y, extent.x, extent.y);
  glEnable(GL_SCISSOR_TEST);
  GLbitfield clear = 0;
  switch (camera.clearFlags) {
    case CameraClearFlags::Skybox:  // no sky yet: the background colour stands in
    case CameraClearFlags::SolidColor: clear = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT; break;
    case CameraClearFlags::Depth: clear = GL_DEPTH_BUFFER_BIT; break;
    case CameraClearFlags::Nothing: break;
  }
  const glm::vec4 bg = camera.backgroundColor;
  glClearColor(bg.r, bg.g, bg.b, 1.0f);
  glDepthMask(GL_TRUE);
  if (clear) glClear(clear);
  gl_->forward.draw(view, frame_);
  drawCalls_ += gl_->forward.drawCalls();
  gl_->ui.drawInScene(view);
  drawCalls_ += gl_->ui.drawCalls();
  glDisable(GL_SCISSOR_TEST);
  gl::PostInputs& post = gl_->postInputs;
  if (view.postProcess && !post.profile) {
    post.profile = view.postProcess->profile;
    post.focusDistance = view.postProcess->focusDistance();
    post.everythingBlurred = view.postProcess->everythingBlurred();
    post.nearClip = camera.nearClipPlane;
    post.farClip = camera.farClipPlane;
  }
}

void GlRenderBackend::endFrame() {
  clearToBase();
  gl_->post.apply(gl_->scene, gl_->postInputs, screenSize(), halfFloat_);
  gl_->ui.drawOverlay(screenSize());  // after post: the UI is neither bloomed nor tone mapped
  drawCalls_ += gl_->ui.drawCalls();
  if (++frames_ % 120 == 0) {
    gl_->forward.meshes().sweep();
    gl_->textures.sweep();
  }
}

}  // namespace ink
