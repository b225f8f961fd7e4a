#pragma once
// The display service over the desktop window: the screen's modes and refresh rates, the window's size and
// full-screen mode, whether half-float render textures work, and pacing to the target frame rate.
#include <memory>
#include <optional>

#include "engine/display/display_backend.hpp"
#include "engine/platform/frame_pacer.hpp"

namespace ink {

class SdlWindow;

class SdlDisplayBackend : public DisplayBackend {
 public:
  explicit SdlDisplayBackend(std::shared_ptr<SdlWindow> window);

  std::vector<Resolution> resolutions() const override;
  Resolution currentResolution() const override;
  int windowWidth() const override;
  int windowHeight() const override;
  FullScreenMode fullScreenMode() const override;
  void setResolution(int width, int height, FullScreenMode mode, int refreshRate) override;
  void setFullScreenMode(FullScreenMode mode) override;
  bool supportsHdrRenderTextures() const override;
  void setTargetFrameRate(int framesPerSecond) override { pacer_.setTarget(framesPerSecond); }

  int targetFrameRate() const { return pacer_.target(); }
  // Called after each present: sleeps out the rest of the frame at the target rate.
  void waitForNextFrame() { pacer_.wait(); }

 private:
  int displayIndex() const;

  std::shared_ptr<SdlWindow> window_;
  FramePacer pacer_;
  mutable std::optional<bool> hdr_;
};

}  // namespace ink
