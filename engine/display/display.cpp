/*
 * Passes display requests to a replaceable backend after applying run-wide pins, and keeps the
 * quality level itself. The target frame rate lives on the engine, either the bound one or the
 * current one, and is also sent to the backend. A new backend is brought up to date with both
 * settings, so callers needn't repeat them.
 */
#include "engine/display/display.hpp"

#include "engine/display/null_display_backend.hpp"
#include "engine/log/log.hpp"

namespace ink {

Display::Display() : backend_(std::make_shared<NullDisplayBackend>()) {}

void Display::setBackend(std::shared_ptr<DisplayBackend> backend) {
  // Null selects the null backend, so backend_ is never empty and other methods use it unchecked.
  backend_ = backend ? std::move(backend) : std::make_shared<NullDisplayBackend>();
  backend_->applyQualityLevel(qualityLevel_, true);
  backend_->setTargetFrameRate(targetFrameRate());
}

void Display::setResolution(int width, int height, FullScreenMode mode) {
  // The request is checked before pins apply, so a bad size is refused even when a pinned one
  // would replace it.
  if (width < 1 || height < 1) {
    log::error("Display: cannot set a resolution of " + std::to_string(width) + " x " + std::to_string(height));
    return;
  }
  if (pin_.size) {
    width = pin_.size->width;
    height = pin_.size->height;
  }
  if (pin_.mode) mode = *pin_.mode;
  backend_->setResolution(width, height, mode, backend_->currentResolution().refreshRate);
}

void Display::setResolution(int width, int height, bool fullScreen) {
  setResolution(width, height, fullScreen ? FullScreenMode::FullScreenWindow : FullScreenMode::Windowed);
}

void Display::setFullScreen(bool fullScreen) {
  // Compares only full screen or not, so asking for full screen while in exclusive mode keeps
  // exclusive mode.
  if (fullScreen == this->fullScreen()) return;
  setFullScreenMode(fullScreen ? FullScreenMode::FullScreenWindow : FullScreenMode::Windowed);
}

void Display::setFullScreenMode(FullScreenMode mode) {
  if (pin_.mode) mode = *pin_.mode;
  if (mode != backend_->fullScreenMode()) backend_->setFullScreenMode(mode);
}

void Display::switchFullScreen() {
  // The pin must go first, or setFullScreenMode would put the pinned mode back. A pinned size
  // stays.
  pin_.mode.reset();
  setFullScreen(!fullScreen());
}

// Applies the default level to the backend without raising qualityChanged.
void Display::configureQuality(QualitySettings settings) {
  quality_ = std::move(settings);
  qualityLevel_ = quality_.defaultLevel;
  backend_->applyQualityLevel(qualityLevel_, true);
}

std::string_view Display::qualityName() const {
  // The level may lie outside the names, for instance 0 with an empty list. The returned view
  // points into the stored names, so it lasts only until they are replaced.
  if (qualityLevel_ < 0 || qualityLevel_ >= static_cast<int>(quality_.levels.size())) return {};
  return quality_.levels[qualityLevel_];
}

// With duplicate names the first one wins.
int Display::qualityIndex(std::string_view name) const {
  for (std::size_t i = 0; i < quality_.levels.size(); ++i)
    if (quality_.levels[i] == name) return static_cast<int>(i);
  return -1;
}

bool Display::setQualityLevel(int index, bool applyExpensiveChanges) {
  if (index < 0 || index >= static_cast<int>(quality_.levels.size())) {
    log::error("Display: there is no quality level " + std::to_string(index) + " (" +
               std::to_string(quality_.levels.size()) + " are named)");
    return false;
  }
  const bool changed = index != qualityLevel_;
  qualityLevel_ = index;
  // Applied even when the level is the same, but the signal fires only on a change, after the new
  // level is in place.
  backend_->applyQualityLevel(index, applyExpensiveChanges);
  if (changed) qualityChanged(index);
  return true;
}

bool Display::setQualityLevel(std::string_view name, bool applyExpensiveChanges) {
  const int index = qualityIndex(name);
  if (index < 0) {
    log::error("Display: there is no quality level named '" + std::string(name) + "'");
    return false;
  }
  return setQualityLevel(index, applyExpensiveChanges);
}

int Display::targetFrameRate() const {
  const Engine* e = engine();
  return e ? e->targetFrameRate : -1;
}

void Display::setTargetFrameRate(int framesPerSecond) {
  // Zero and negative rates all become -1, so 0 and -30 both mean unlimited.
  if (framesPerSecond <= 0) framesPerSecond = -1;
  if (Engine* e = engine()) e->targetFrameRate = framesPerSecond;
  backend_->setTargetFrameRate(framesPerSecond);
}

void Display::quit() {
  if (Engine* e = engine()) e->quit();
}

}  // namespace ink
