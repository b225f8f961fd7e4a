#pragma once
// What the display service needs from the platform: the desktop runtime implements it over its window; the null
// backend stands in headless.
#include <vector>

#include "engine/display/display_types.hpp"

namespace ink {

class DisplayBackend {
 public:
  virtual ~DisplayBackend() = default;
  // The modes the screen supports, in the order the system reports them.
  virtual std::vector<Resolution> resolutions() const = 0;
  // The screen's own current mode (not the window's size).
  virtual Resolution currentResolution() const = 0;
  // The window's drawable size in pixels.
  virtual int windowWidth() const = 0;
  virtual int windowHeight() const = 0;
  virtual FullScreenMode fullScreenMode() const = 0;
  // `refreshRate` 0 leaves the rate to the system.
  virtual void setResolution(int width, int height, FullScreenMode mode, int refreshRate) = 0;
  virtual void setFullScreenMode(FullScreenMode mode) = 0;
  // Whether floating-point (HDR) render textures can be drawn into.
  virtual bool supportsHdrRenderTextures() const = 0;
  virtual void applyQualityLevel(int /*level*/, bool /*applyExpensiveChanges*/) {}
  // -1: as fast as possible (or the display's pace).
  virtual void setTargetFrameRate(int /*framesPerSecond*/) {}
};

}  // namespace ink
