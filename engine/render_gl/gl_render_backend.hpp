#pragma once
// The OpenGL 3.3 drawing backend over the platform's window: every camera draws into an offscreen scene target
// (half float where the driver renders to it) in its viewport. A camera's own post stack applies to the picture as it
// stands after that camera (inside its viewport), before later cameras draw over it; the last result goes to the window.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/render/render_backend.hpp"

namespace ink {

class SdlWindow;
namespace gl {
struct PostInputs;
}
namespace ui {
struct DrawList;
}

class GlRenderBackend : public RenderBackend {
 public:
  // Compiles every shader in the window's context (current); null with `error` naming the shader, stage and log.
  static std::unique_ptr<GlRenderBackend> create(std::shared_ptr<SdlWindow> window, std::string& error);
  ~GlRenderBackend() override;

  // The colour the scene target clears to before the first camera (the platform's clear colour).
  void setBaseClearColour(glm::vec4 c) { baseClear_ = c; }
  // Where image files behind texture paths are (the engine's resources); without it every texture draws white.
  // The UI drawn each frame (null: none): world and camera canvases in the scene, overlays over the finished frame.
  void setUiDrawList(const ui::DrawList* list) { uiList_ = list; }
  void setTextureFiles(std::function<std::filesystem::path(const std::string& resourcePath)> resolve);

  void beginFrame(const FrameData& frame) override;
  void drawView(const CameraView& view) override;
  void endFrame() override;
  bool supportsRenderTextureFormat(RenderTextureFormat format) const override;
  glm::ivec2 screenSize() const override;

  int lastDrawCalls() const { return drawCalls_; }
  size_t uploadedMeshes() const;
  int textureUploads() const;

 private:
  struct Gl;
  explicit GlRenderBackend(std::shared_ptr<SdlWindow> window);
  void clearToBase();
  gl::PostInputs postInputsFor(const CameraView& view) const;
  void resolvePending();
  std::shared_ptr<SdlWindow> window_;  // held: its context outlives the GL objects
  std::unique_ptr<Gl> gl_;
  FrameData frame_;
  const ui::DrawList* uiList_ = nullptr;
  glm::vec4 baseClear_{0.0f, 0.0f, 0.0f, 1.0f};
  bool halfFloat_ = false;
  bool baseCleared_ = false;
  int drawCalls_ = 0;
  unsigned frames_ = 0;
};

}  // namespace ink
