/*
 * Turns the registered cameras, renderers and lights into one CameraView per camera and passes
 * each to the backend. renderFrame sorts the cameras, fills cull_ once with world boxes and layer
 * bits, then builds and draws the views one after another between beginFrame and endFrame. The
 * order_, views_ and cull_ vectors are members whose storage carries over from frame to frame, so
 * each pass has to clear or overwrite what the last one left. The size and format queries combine
 * the display service, when there is one, with the backend.
 */
#include "engine/render/render_service.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/display/display.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/particle_service.hpp"
#include "engine/render/renderer.hpp"

namespace ink {

RenderService::RenderService() : backend_(std::make_unique<NullRenderBackend>()) {}
RenderService::~RenderService() = default;

void RenderService::setBackend(std::unique_ptr<RenderBackend> backend) {
  // A null argument selects the null backend, so backend_ is never empty and the rest of the class
  // uses it unchecked.
  backend_ = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
}

glm::ivec2 RenderService::screenSize() const {
  if (const Engine* engine = Engine::tryCurrent())
    if (const Display* display = engine->findService<Display>()) return {display->width(), display->height()};
  return backend_->screenSize();
}

bool RenderService::supportsRenderTextureFormat(RenderTextureFormat f) const {
  const bool hdr = f == RenderTextureFormat::ARGBHalf || f == RenderTextureFormat::ARGBFloat ||
                   f == RenderTextureFormat::DefaultHDR || f == RenderTextureFormat::RGB111110Float;
  // The display can only veto an HDR format. When it agrees, or there is no engine or display, the
  // backend decides.
  if (hdr)
    if (const Engine* engine = Engine::tryCurrent())
      if (const Display* display = engine->findService<Display>(); display && !display->supportsHdrRenderTextures())
        return false;
  return backend_->supportsRenderTextureFormat(f);
}

void RenderService::renderFrame() {
  // Sorts a copy, so the component list keeps its own order.
  order_ = cameras_.items();
  std::sort(order_.begin(), order_.end(), [](const Camera* a, const Camera* b) {
    // std::sort is not stable, so the instance id settles equal depths and keeps their draw order
    // the same from frame to frame.
    return a->depth != b->depth ? a->depth < b->depth : a->instanceId() < b->instanceId();
  });
  views_.resize(order_.size());
  gatherRenderers();
  backend_->beginFrame({&settings, &lights_.items()});
  for (size_t i = 0; i < order_.size(); ++i) {
    buildView(*order_[i], views_[i]);
    backend_->drawView(views_[i]);
  }
  backend_->endFrame();
}

void RenderService::gatherRenderers() {
  // Bounds and layers once per frame, packed together so each camera's pass reads one array.
  cull_.clear();
  // Renderers without a mesh drop out here for all cameras. The layer becomes one bit to test
  // against the culling mask, so it has to lie in 0 to 31: layer 5 gives 32.
  for (const Renderer* r : renderers_.items())
    if (const Mesh* mesh = r->drawnMesh()) cull_.push_back({r->boundsOf(mesh), 1u << r->gameObject().layer(), r});
}

void RenderService::buildView(const Camera& camera, CameraView& view) {
  view.camera = &camera;
  view.view = camera.worldToCameraMatrix();
  view.projection = camera.projectionMatrix();
  view.hdr = camera.allowHDR && supportsRenderTextureFormat(RenderTextureFormat::DefaultHDR);
  // Projection times view yields planes in world space, the same space as the boxes in cull_.
  const Frustum frustum(view.projection * view.view);
  view.renderers.clear();
  const uint32_t mask = camera.cullingMask.value;
  for (const CullEntry& e : cull_)
    if ((mask & e.layerBit) && frustum.intersects(e.bounds)) view.renderers.push_back(e.renderer);
  view.particles.clear();
  // Particle systems are chosen by live particles and layer alone, with no frustum test.
  if (auto* particles = Engine::current().findService<ParticleService>())
    for (const ParticleSystem* ps : particles->systems())
      if (ps->particleCount() > 0 && camera.drawsLayer(ps->gameObject().layer())) view.particles.push_back(ps);
  auto* stack = camera.getComponent<PostProcessStack>();
  view.postProcess = stack && stack->isActiveAndEnabled() ? stack : nullptr;
  // The focus is stored on the stack component, not in the view, so it has to be resolved before
  // drawView receives this view.
  if (view.postProcess && stack->profile.depthOfField.focusMode == FocusMode::PointAverage)
    resolveAutoFocus(camera, *stack);
}

void RenderService::resolveAutoFocus(const Camera& camera, PostProcessStack& stack) {
  // A 3 x 3 grid over the centre region, averaged over the rays that hit something.
  const glm::vec2 region = stack.profile.depthOfField.autoFocusRegion;
  float sum = 0.0f;
  int hits = 0;
  if (depthProbe)
    for (int y = -1; y <= 1; ++y)
      for (int x = -1; x <= 1; ++x) {
        // Viewport coordinates run from 0 to 1 with the centre at 0.5. A region width of 0.4 puts
        // the three columns at 0.3, 0.5 and 0.7.
        const glm::vec2 p(0.5f + x * region.x * 0.5f, 0.5f + y * region.y * 0.5f);
        const glm::vec3 dir = camera.viewportPointToRayDirection(p);
        if (auto d = depthProbe(camera.transform().position(), dir, camera.farClipPlane)) {
          sum += *d;
          ++hits;
        }
      }
  // Misses do not count towards the average: hits at 4 and 6 with seven misses focus at 5. With no
  // probe or no hit, focus falls back to the far plane.
  stack.setResolvedFocus(hits ? sum / float(hits) : camera.farClipPlane);
}

}  // namespace ink
