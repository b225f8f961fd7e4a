#pragma once
// Per-engine rendering state: the live cameras, renderers and lights, the scene's settings, the backend, and the
// frame's visible sets built in the render phase.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/app/engine.hpp"
#include "engine/core/component_list.hpp"
#include "engine/render/bounds.hpp"
#include "engine/render/render_backend.hpp"
#include "engine/render/render_settings.hpp"

namespace ink {

class Camera;
class Renderer;
class Light;

class RenderService : public Service {
 public:
  RenderService();
  ~RenderService() override;
  static RenderService& current() { return Engine::current().service<RenderService>(); }

  RenderBackend& backend() { return *backend_; }
  // The null backend when none was set (headless runs).
  NullRenderBackend* nullBackend() { return dynamic_cast<NullRenderBackend*>(backend_.get()); }
  void setBackend(std::unique_ptr<RenderBackend> backend);
  // The window's size from the display service when there is one, else the backend's.
  glm::ivec2 screenSize() const;
  // Both the display and the drawing backend must support a format (HDR formats need both).
  bool supportsRenderTextureFormat(RenderTextureFormat f) const;

  RenderSettings settings;
  // Distance to the first surface along a ray, for automatic focus; the physics side installs it.
  std::function<std::optional<float>(const glm::vec3& origin, const glm::vec3& direction, float maxDistance)> depthProbe;

  const std::vector<Camera*>& cameras() const { return cameras_.items(); }
  const std::vector<Renderer*>& renderers() const { return renderers_.items(); }
  const std::vector<Light*>& lights() const { return lights_.items(); }
  ComponentList<Camera>& cameraList() { return cameras_; }
  ComponentList<Renderer>& rendererList() { return renderers_; }
  ComponentList<Light>& lightList() { return lights_; }

  // Builds each enabled camera's visible set (ascending depth) and hands them to the backend.
  void renderFrame();
  // The sets of the last rendered frame, one per camera drawn. Their pointers are only good until the end-of-frame
  // destroys; after a frame, read the null backend's records instead.
  const std::vector<CameraView>& lastViews() const { return views_; }

 private:
  struct CullEntry {
    Bounds bounds;
    uint32_t layerBit;
    const Renderer* renderer;
  };
  void gatherRenderers();
  void buildView(const Camera& camera, CameraView& view);
  void resolveAutoFocus(const Camera& camera, PostProcessStack& stack);

  std::unique_ptr<RenderBackend> backend_;
  ComponentList<Camera> cameras_;
  ComponentList<Renderer> renderers_;
  ComponentList<Light> lights_;
  std::vector<Camera*> order_;
  std::vector<CameraView> views_;
  std::vector<CullEntry> cull_;
};

}  // namespace ink
