/*
 * Answers display questions for one window by asking SDL about the screen that window is on, and
 * forwards size and mode changes to the window. Screen modes are read afresh on each call, while
 * the half-float test runs once and its answer is kept.
 */
#include "engine/platform/sdl_display_backend.hpp"

#include <algorithm>

#include <SDL.h>

#include "engine/log/log.hpp"
#include "engine/platform/gl_context.hpp"
#include "engine/platform/sdl_window_impl.hpp"

namespace ink {

namespace {
Resolution fromSdl(const SDL_DisplayMode& m) { return {m.w, m.h, m.refresh_rate}; }
}  // namespace

SdlDisplayBackend::SdlDisplayBackend(std::shared_ptr<SdlWindow> window) : window_(std::move(window)) {}

// SDL returns a negative index on failure; the first display then stands in.
int SdlDisplayBackend::displayIndex() const { return std::max(0, SDL_GetWindowDisplayIndex(window_->impl().window)); }

std::vector<Resolution> SdlDisplayBackend::resolutions() const {
  std::vector<Resolution> modes;
  const int display = displayIndex();
  // An error gives a negative count, which skips the loop and leads to the fallback below.
  const int count = SDL_GetNumDisplayModes(display);
  for (int i = 0; i < count; ++i) {
    SDL_DisplayMode m;
    if (SDL_GetDisplayMode(display, i, &m) != 0) continue;
    const Resolution r = fromSdl(m);
    if (r.width <= 0 || r.height <= 0) continue;  // the offscreen driver lists an empty mode
    // Modes differing only in pixel format are one resolution to the player.
    if (std::find(modes.begin(), modes.end(), r) == modes.end()) modes.push_back(r);
  }
  // Callers get at least one entry: the desktop mode or, if that cannot be read, the window's
  // drawable size with refresh rate 0.
  if (modes.empty()) modes.push_back(currentResolution());
  return modes;
}

Resolution SdlDisplayBackend::currentResolution() const {
  SDL_DisplayMode m;
  if (SDL_GetDesktopDisplayMode(displayIndex(), &m) != 0) {
    const glm::ivec2 s = window_->drawableSize();
    return {s.x, s.y, 0};
  }
  return fromSdl(m);
}

int SdlDisplayBackend::windowWidth() const { return window_->drawableSize().x; }
int SdlDisplayBackend::windowHeight() const { return window_->drawableSize().y; }
FullScreenMode SdlDisplayBackend::fullScreenMode() const { return window_->fullScreenMode(); }

void SdlDisplayBackend::setResolution(int width, int height, FullScreenMode mode, int refreshRate) {
  window_->setMode(mode, width, height, refreshRate);
}

void SdlDisplayBackend::setFullScreenMode(FullScreenMode mode) { window_->setFullScreenMode(mode); }

bool SdlDisplayBackend::supportsHdrRenderTextures() const {
  if (!hdr_) {
    // The test makes GL calls, so this window's context must be current first.
    SDL_GL_MakeCurrent(window_->impl().window, window_->impl().context);
    hdr_ = gl::canRenderToHalfFloat();
    if (!*hdr_) log::warning("Display: half-float render textures are not supported; HDR is off");
  }
  return *hdr_;
}

}  // namespace ink
