#pragma once
// A display without a screen: reports a fixed list of modes and records every change as a line of text
// ("setResolution 1280x720 FullScreenWindow 60Hz", "quality 3 expensive", "fullScreenMode Windowed",
// "targetFrameRate 30"), for tests and headless runs.
#include <string>
#include <vector>

#include "engine/display/display_backend.hpp"

namespace ink {

class NullDisplayBackend : public DisplayBackend {
 public:
  // 640x480 up to 1920x1080, all at 60 Hz; the screen at 1920x1080; a 1280x720 window.
  NullDisplayBackend();
  NullDisplayBackend(std::vector<Resolution> modes, Resolution screen, bool hdr = true);

  std::vector<Resolution> resolutions() const override { return modes_; }
  Resolution currentResolution() const override { return screen_; }
  int windowWidth() const override { return windowWidth_; }
  int windowHeight() const override { return windowHeight_; }
  FullScreenMode fullScreenMode() const override { return mode_; }
  void setResolution(int width, int height, FullScreenMode mode, int refreshRate) override;
  void setFullScreenMode(FullScreenMode mode) override;
  bool supportsHdrRenderTextures() const override { return hdr_; }
  void applyQualityLevel(int level, bool applyExpensiveChanges) override;
  void setTargetFrameRate(int framesPerSecond) override;

  const std::vector<std::string>& calls() const { return calls_; }
  void clearCalls() { calls_.clear(); }

 private:
  std::vector<Resolution> modes_;
  Resolution screen_;
  bool hdr_ = true;
  int windowWidth_ = 1280, windowHeight_ = 720;
  FullScreenMode mode_ = FullScreenMode::Windowed;
  std::vector<std::string> calls_;
};

}  // namespace ink
