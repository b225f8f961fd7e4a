/*
 * Records what each camera would draw instead of drawing it. beginFrame only resets the used
 * count, so the slots that drawView fills keep their storage from frame to frame.
 */
#include "engine/render/render_backend.hpp"

#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"

namespace ink {

void NullRenderBackend::beginFrame(const FrameData&) { used_ = 0; }

void NullRenderBackend::drawView(const CameraView& v) {
  if (used_ == views_.size()) views_.emplace_back();
  RecordedView& r = views_[used_++];
  r.drawCount = v.renderers.size();
  r.depthOfField = v.postProcess && v.postProcess->hasDepthOfFieldEnabled();
  // Cleared even when names are off, since a reused slot may still hold an earlier frame's list.
  r.objects.clear();
  if (recordNames_) {
    r.camera = v.camera->gameObject().name();
    for (const Renderer* renderer : v.renderers) r.objects.push_back(renderer->gameObject().name());
  }
}

bool NullRenderBackend::supportsRenderTextureFormat(RenderTextureFormat format) const {
  switch (format) {
    case RenderTextureFormat::ARGBHalf:
    case RenderTextureFormat::ARGBFloat:
    case RenderTextureFormat::DefaultHDR:
    case RenderTextureFormat::RGB111110Float: return hdr_;
    default: return true;
  }
}

// The first match wins when cameras share a name. The pointer is into views_, so a later drawView
// that grows the vector invalidates it.
const NullRenderBackend::RecordedView* NullRenderBackend::view(const std::string& camera) const {
  for (size_t i = 0; i < used_; ++i)
    if (views_[i].camera == camera) return &views_[i];
  return nullptr;
}

}  // namespace ink
