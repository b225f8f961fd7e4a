/*
 * Simulates a display in memory: setters append a line of text to a call list and update the mode,
 * window or screen state that the getters report. Quality and frame rate are recorded but not
 * otherwise stored.
 */
#include "engine/display/null_display_backend.hpp"

namespace ink {

NullDisplayBackend::NullDisplayBackend()
    : NullDisplayBackend({{640, 480, 60}, {800, 600, 60}, {1024, 768, 60}, {1280, 720, 60}, {1366, 768, 60},
                          {1600, 900, 60}, {1920, 1080, 60}},
                         {1920, 1080, 60}) {}

NullDisplayBackend::NullDisplayBackend(std::vector<Resolution> modes, Resolution screen, bool hdr)
    : modes_(std::move(modes)), screen_(screen), hdr_(hdr) {}

// Window size and mode always follow the request, with no check against the mode list. Exclusive
// 800x600 at rate 0 on a 60 Hz screen gives a screen of 800x600 at 60.
void NullDisplayBackend::setResolution(int width, int height, FullScreenMode mode, int refreshRate) {
  calls_.push_back("setResolution " + std::to_string(width) + "x" + std::to_string(height) + " " +
                   fullScreenModeName(mode) + " " + std::to_string(refreshRate) + "Hz");
  windowWidth_ = width;
  windowHeight_ = height;
  mode_ = mode;
  // Only an exclusive mode switch changes the screen's own mode.
  if (mode == FullScreenMode::ExclusiveFullScreen) screen_ = {width, height, refreshRate ? refreshRate : screen_.refreshRate};
}

// Changes the mode alone; window and screen sizes stay, even for exclusive mode.
void NullDisplayBackend::setFullScreenMode(FullScreenMode mode) {
  calls_.push_back(std::string("fullScreenMode ") + fullScreenModeName(mode));
  mode_ = mode;
}

void NullDisplayBackend::applyQualityLevel(int level, bool applyExpensiveChanges) {
  calls_.push_back("quality " + std::to_string(level) + (applyExpensiveChanges ? " expensive" : " cheap"));
}

void NullDisplayBackend::setTargetFrameRate(int framesPerSecond) {
  calls_.push_back("targetFrameRate " + std::to_string(framesPerSecond));
}

}  // namespace ink
