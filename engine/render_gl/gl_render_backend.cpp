/*
 * Renders a frame by accumulating cameras in offscreen targets and presenting the last picture to
 * the window. The calls must run as beginFrame, then drawView for each camera in drawing order,
 * then endFrame. beginFrame readies and binds target 0; drawView first settles the post stack left
 * by the camera before it, then clears, draws the forward and UI passes, and leaves its own stack
 * in `pending`; endFrame applies what is still pending on the way to the window. The two targets
 * swap roles whenever a stack is applied between cameras, so code reaches the current one through
 * scene() rather than by index.
 */
#include "engine/render_gl/gl_render_backend.hpp"

#include <optional>

#include "engine/app/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/platform/gl_context.hpp"
#include "engine/platform/sdl_window.hpp"
#include "engine/render/camera.hpp"
#include "engine/render_gl/gl_forward_pass.hpp"
#include "engine/render_gl/gl_particle_pass.hpp"
#include "engine/render_gl/gl_post_chain.hpp"
#include "engine/render_gl/gl_texture_cache.hpp"
#include "engine/render_gl/gl_ui_pass.hpp"

namespace ink {

// Cameras draw into `targets[drawing]`. A camera's stack applies when the next camera starts (into the other target,
// which shares the depth) or at the end of the frame (into the window), so later cameras draw over its result.
struct GlRenderBackend::Gl {
  // Members are destroyed in reverse order, so the cache outlives the passes built on it.
  gl::TextureCache textures;  // first: the passes hold it
  gl::ForwardPass forward;
  gl::UiPass ui;
  gl::ParticlePass particles;
  gl::PostChain post;
  gl::RenderTarget targets[2];
  int drawing = 0;
  // Empty means the picture in scene() has no post stack waiting. At most one waits at a time,
  // because drawView resolves the old one before it can store another.
  std::optional<gl::PostInputs> pending;
  gl::RenderTarget& scene() { return targets[drawing]; }
};

GlRenderBackend::GlRenderBackend(std::shared_ptr<SdlWindow> window)
    : window_(std::move(window)), gl_(std::make_unique<Gl>()) {}
// Defined here because unique_ptr needs the complete Gl type to delete it, and the header only
// declares that type.
GlRenderBackend::~GlRenderBackend() = default;

std::unique_ptr<GlRenderBackend> GlRenderBackend::create(std::shared_ptr<SdlWindow> window, std::string& error) {
  // The constructor is private, which rules out make_unique. Ownership is taken at once, so a
  // failed build below destroys the half-built backend on return.
  std::unique_ptr<GlRenderBackend> backend(new GlRenderBackend(std::move(window)));
  Gl& gl = *backend->gl_;
  // The chain stops at the first failure, so `error` comes from the pass that failed and later
  // passes are not built.
  if (!gl.forward.build(gl.textures, error) || !gl.ui.build(gl.textures, error) || !gl.particles.build(error) ||
      !gl.post.build(error))
    return nullptr;
  backend->halfFloat_ = gl::canRenderToHalfFloat();
  return backend;
}

glm::ivec2 GlRenderBackend::screenSize() const { return window_->drawableSize(); }
size_t GlRenderBackend::uploadedMeshes() const { return gl_->forward.meshes().size(); }
int GlRenderBackend::textureUploads() const { return gl_->textures.uploads(); }
void GlRenderBackend::setTextureFiles(std::function<std::filesystem::path(const std::string&)> resolve) {
  gl_->textures.setResolver(std::move(resolve));
}

// The float formats depend on the half-float probe made in create(); the remaining formats are
// reported as supported without a check.
bool GlRenderBackend::supportsRenderTextureFormat(RenderTextureFormat format) const {
  switch (format) {
    case RenderTextureFormat::ARGBHalf:
    case RenderTextureFormat::ARGBFloat:
    case RenderTextureFormat::DefaultHDR:
    case RenderTextureFormat::RGB111110Float: return halfFloat_;
    default: return true;
  }
}

// Resets the per-frame state. The frame data is copied because drawView reads it later. No clear
// happens here: target 0 may still hold old pixels until clearToBase() runs or a camera clears the
// whole target.
void GlRenderBackend::beginFrame(const FrameData& frame) {
  frame_ = frame;
  drawCalls_ = 0;
  if (Engine* engine = Engine::tryCurrent()) gl_->forward.setTime(engine->time().time());
  gl_->pending.reset();
  gl_->drawing = 0;
  gl_->targets[0].ensure(screenSize(), halfFloat_, true);
  gl_->targets[0].bind();
  gl_->ui.prepare(uiList_);
  baseCleared_ = false;
}

// Fill rate is the cost on a software rasteriser: the base clear is skipped when the first camera clears it all.
void GlRenderBackend::clearToBase() {
  // Runs at most once per frame, on the framebuffer bound at that moment. drawView and endFrame
  // both call it, so a frame without cameras still shows the base colour.
  if (baseCleared_) return;
  baseCleared_ = true;
  // glClear obeys the scissor box and the depth mask, so both are opened up first; otherwise part
  // of the target or its depth would keep old contents.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(baseClear_.r, baseClear_.g, baseClear_.b, 1.0f);
  glClearDepth(1.0);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlRenderBackend::drawView(const CameraView& view) {
  const Camera& camera = *view.camera;
  // Must come before anything reads scene() or sets the viewport: it may switch targets, and
  // binding the new one resets the viewport to full size.
  resolvePending();
  const glm::vec2 size(gl_->scene().size());
  const glm::ivec2 origin(glm::vec2(camera.rect.x, camera.rect.y) * size);
  const glm::ivec2 extent(glm::vec2(camera.rect.z, camera.rect.w) * size);
  // Only a colour clear over the full target can replace the base clear. On a 1280x720 target, a
  // rect of (0.5, 0, 0.5, 1) gives origin (640, 0) and extent (640, 720), so the base clear still
  // runs and the left half gets defined pixels.
  const bool clearsAll = origin == glm::ivec2(0) && extent == gl_->scene().size() &&
                         (camera.clearFlags == CameraClearFlags::SolidColor || camera.clearFlags == CameraClearFlags::Skybox);
  if (clearsAll) baseCleared_ = true;
  clearToBase();
  glViewport(origin.x, origin.y, extent.x, extent.y);
  glScissor(origin.x, origin.y, extent.x, extent.y);
  // The viewport does not limit glClear, but the scissor does. It keeps this camera's clear from
  // wiping what others drew outside its rect.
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
  gl_->forward.draw(view, frame_, gl_->particles);
  drawCalls_ += gl_->forward.drawCalls();
  gl_->ui.drawInScene(view);
  drawCalls_ += gl_->ui.drawCalls();
  // Switched off again so that later work over the full target is not clipped to this camera.
  glDisable(GL_SCISSOR_TEST);
  // Only recorded here. Whether the result goes to the other target or to the window depends on
  // whether another camera follows.
  if (view.postProcess) gl_->pending = postInputsFor(view);
}

// Requires view.postProcess to be set, which drawView checks. The values are gathered now because
// the stack is applied after this view has been drawn. frames_ rises in endFrame, so cameras of
// one frame share the same number.
gl::PostInputs GlRenderBackend::postInputsFor(const CameraView& view) const {
  gl::PostInputs in;
  in.profile = view.postProcess->profile;
  in.focusDistance = view.postProcess->focusDistance();
  in.everythingBlurred = view.postProcess->everythingBlurred();
  in.nearClip = view.camera->nearClipPlane;
  in.farClip = view.camera->farClipPlane;
  in.frame = frames_;
  in.rect = view.camera->rect;
  return in;
}

// Applies the waiting stack from the current target into the other and makes that one current.
// With three cameras that all have stacks, the first draws into target 0, the second into target 1
// over the first's result, and the third into target 0 again. Without a waiting stack the next
// camera simply keeps drawing into the same target.
void GlRenderBackend::resolvePending() {
  if (!gl_->pending) return;
  gl::RenderTarget& from = gl_->scene();
  gl::RenderTarget& to = gl_->targets[1 - gl_->drawing];
  // Only target 1 needs preparing: target 0 owns the depth texture and was sized in beginFrame.
  // Sharing that depth lets later cameras still be hidden by geometry drawn before the switch.
  if (&to == &gl_->targets[1]) to.ensureSharingDepth(gl_->targets[0], halfFloat_);
  gl_->post.apply(from, *gl_->pending, to.framebuffer(), to.size(), halfFloat_);
  gl_->pending.reset();
  gl_->drawing = 1 - gl_->drawing;
  // Needed because preparing the target can leave framebuffer 0 bound, and the camera about to
  // draw relies on the scene target being bound.
  gl_->scene().bind();
}

void GlRenderBackend::endFrame() {
  clearToBase();
  // Without a waiting stack, default inputs are used, since the picture still has to travel from
  // the offscreen target to the window.
  const gl::PostInputs in = gl_->pending ? *gl_->pending : gl::PostInputs{};
  gl_->post.apply(gl_->scene(), in, 0, screenSize(), halfFloat_);
  gl_->ui.drawOverlay(screenSize());  // after post: the UI is neither bloomed nor tone mapped
  drawCalls_ += gl_->ui.drawCalls();
  // Sweeping walks the caches, so it runs only at the end of every 120th frame. Entries that are
  // no longer used can therefore linger for up to that long.
  if (++frames_ % 120 == 0) {
    gl_->forward.meshes().sweep();
    gl_->textures.sweep();
  }
}

}  // namespace ink
