/*
 * Runs the window's share of each frame. openWindow creates the window, then an input source and a
 * display backend that share it, and offers them to the engine's services. From then on afterInput
 * handles quit and full-screen requests, beginRender clears, and endFrame takes any due
 * screenshot, presents and waits. The hooks do nothing while there is no window.
 */
#include "engine/platform/platform.hpp"

#include "engine/display/display.hpp"
#include "engine/input/input.hpp"
#include "engine/log/log.hpp"
#include "engine/platform/sdl_display_backend.hpp"
#include "engine/platform/sdl_input_source.hpp"
#include "engine/platform/sdl_window.hpp"
#include "engine/scene/scene_manager.hpp"

namespace ink {

bool Platform::openWindow(const WindowSettings& settings, std::string& error) {
  window_ = SdlWindow::open(settings, error);
  if (!window_) return false;
  input_ = std::make_shared<SdlInputSource>(window_);
  display_ = std::make_shared<SdlDisplayBackend>(window_);
  Engine& e = engine();
  // Without an Input service nothing else would poll the source, so afterInput does it and the
  // close button still works.
  if (Input* in = e.findService<Input>())
    in->setSource(input_);
  else
    pumpsOwnEvents_ = true;
  if (Display* d = e.findService<Display>()) d->setBackend(display_);
  display_->setTargetFrameRate(e.targetFrameRate);
  return true;
}

glm::vec4 Platform::clearColour() const {
  if (clearColour_)
    if (const auto colour = clearColour_()) return *colour;
  return kInkBlue;
}

void Platform::afterInput() {
  if (!input_) return;
  if (pumpsOwnEvents_) {
    unread_.beginFrame();
    input_->poll(unread_, {});
  }
  if (input_->closeRequested()) engine().quit();
  if (Input* in = engine().findService<Input>(); in && askedToSwitchFullScreen(in->raw()))
    if (Display* d = engine().findService<Display>()) d->switchFullScreen();
}

// Alt+Enter, the desktop's way to leave or enter full screen.
bool Platform::askedToSwitchFullScreen(const InputView& keys) {
  const bool alt = keys.getKey(Key::LeftAlt) || keys.getKey(Key::RightAlt);
  return alt && (keys.getKeyDown(Key::Return) || keys.getKeyDown(Key::KeypadEnter));
}

void Platform::beginRender() {
  if (window_ && clearsBackBuffer_) window_->clear(clearColour());
}

void Platform::endFrame() {
  if (!window_) return;
  // Screenshots come before present, since a swap leaves the back buffer's contents undefined. One
  // kind at most is handled per frame, with an immediate request first.
  if (screenshotNow_) {
    writeScreenshot(*screenshotNow_);
    screenshotNow_.reset();
  } else if (drawnShot_) {
    takeDrawnScreenshot();
  } else if (screenshotOnQuit_ && engine().quitRequested()) {
    writeScreenshot(*screenshotOnQuit_);
    screenshotOnQuit_.reset();
  }
  window_->present();
  // Code may set the engine's rate directly rather than through Display.
  if (const int rate = engine().targetFrameRate; rate != display_->targetFrameRate()) display_->setTargetFrameRate(rate);
  // Waiting after present keeps the sleep from delaying a finished picture.
  display_->waitForNextFrame();
}

Image Platform::readBackBuffer() const { return window_->readBackBuffer(); }

namespace {
// A screen fading in from black is not yet the game's picture; some detail at two fifths of full brightness is.
bool showsTheGame(const Image& image) {
  constexpr uint8_t kVisible = 100;
  // Alpha is left out. One pixel with a channel at 100 is enough: (20, 100, 0) counts, (20, 99, 0)
  // does not.
  for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4)
    if (image.rgba[i] >= kVisible || image.rgba[i + 1] >= kVisible || image.rgba[i + 2] >= kVisible) return true;
  return false;
}
}  // namespace

void Platform::takeDrawnScreenshot() {
  Engine& e = engine();
  // These cheap checks spare a read-back on frames that cannot qualify; the request stays pending
  // until a frame does.
  if (e.time().frameCount() < drawnShot_->fromFrame || e.scenes().isLoading()) return;
  const Image image = readBackBuffer();
  if (!showsTheGame(image)) return;
  writeScreenshot(drawnShot_->file, image);
  // The request ends after one attempt, even if the write failed.
  drawnShot_.reset();
}

void Platform::writeScreenshot(const std::filesystem::path& file, const Image& image) {
  std::string error;
  if (writePng(image, file, error)) {
    ++screenshotsWritten_;
    log::info("Screenshot written to " + file.string());
  } else {
    screenshotError_ = error;
    log::error("Screenshot: " + error);
  }
}

}  // namespace ink
