#pragma once
// What a drawing backend receives each frame: per camera, in draw order, its matrices, the visible renderers and the
// lights. The null backend records it for tests and headless runs.
#include <span>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/core/object.hpp"
#include "engine/render/post_processing.hpp"
#include "engine/render/render_settings.hpp"

namespace ink {

class Camera;
class Renderer;
class Light;
class ParticleSystem;

enum class RenderTextureFormat { ARGB32, ARGBHalf, ARGBFloat, DefaultHDR, RGB111110Float, Depth, R8 };

struct CameraView {
  const Camera* camera = nullptr;
  glm::mat4 view{1.0f};
  glm::mat4 projection{1.0f};
  bool hdr = false;
  std::vector<const Renderer*> renderers;  // visible ones, in the order found
  std::vector<const ParticleSystem*> particles;
  const PostProcessStack* postProcess = nullptr;  // null when the camera has no enabled stack
};

struct FrameData {
  const RenderSettings* settings = nullptr;
  const std::vector<Light*>* lights = nullptr;
};

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual void beginFrame(const FrameData& frame) = 0;
  // One call per enabled camera, in ascending depth; the view's pointers are valid during the call only.
  virtual void drawView(const CameraView& view) = 0;
  virtual void endFrame() = 0;
  virtual bool supportsRenderTextureFormat(RenderTextureFormat format) const = 0;
  virtual glm::ivec2 screenSize() const = 0;
};

// Records, for the last frame, which objects each camera would draw.
class NullRenderBackend : public RenderBackend {
 public:
  struct RecordedView {
    std::string camera;
    std::vector<std::string> objects;  // names of the drawn renderers' objects (when recording names)
    size_t drawCount = 0;
    bool depthOfField = false;
  };

  void beginFrame(const FrameData&) override;
  void drawView(const CameraView& view) override;
  void endFrame() override { ++frames_; }
  bool supportsRenderTextureFormat(RenderTextureFormat format) const override;
  glm::ivec2 screenSize() const override { return screen_; }

  void setScreenSize(glm::ivec2 size) { screen_ = size; }
  void setHdrSupported(bool supported) { hdr_ = supported; }
  // Names cost allocations; benchmarks turn them off and read counts only.
  void setRecordNames(bool record) { recordNames_ = record; }
  std::span<const RecordedView> lastFrame() const { return {views_.data(), used_}; }
  const RecordedView* view(const std::string& camera) const;
  int frames() const { return frames_; }

 private:
  std::vector<RecordedView> views_;
  size_t used_ = 0;
  glm::ivec2 screen_{1280, 720};
  bool hdr_ = true;
  bool recordNames_ = true;
  int frames_ = 0;
};

}  // namespace ink
