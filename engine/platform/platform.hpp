#pragma once
// The desktop runtime's per-engine state: the window, its input source and display backend given to the Input and
// Display services, and the frame's clear, screenshot and present. Until a window opens it does nothing, so
// headless runs and tests never touch a display.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <glm/vec4.hpp>

#include "engine/app/engine.hpp"
#include "engine/input/device_state.hpp"
#include "engine/platform/image.hpp"
#include "engine/platform/window_settings.hpp"

namespace ink {

class InputView;
class SdlWindow;
class SdlInputSource;
class SdlDisplayBackend;

// What a frame shows before anything is drawn on it: ink darkness.
inline constexpr glm::vec4 kInkBlue{0.035f, 0.055f, 0.11f, 1.0f};

class Platform : public Service {
 public:
  using ClearColourSource = std::function<std::optional<glm::vec4>()>;

  void bind(Engine& engine) { engine_ = &engine; }
  // Opens the window and hands its input source and display backend to the engine's Input and Display services.
  bool openWindow(const WindowSettings& settings, std::string& error);
  bool hasWindow() const { return window_ != nullptr; }
  SdlWindow* window() const { return window_.get(); }
  // For a renderer whose GL objects must be freed while the window's context still lives.
  std::shared_ptr<SdlWindow> sharedWindow() const { return window_; }
  SdlInputSource* input() const { return input_.get(); }
  SdlDisplayBackend* display() const { return display_.get(); }

  // The renderer names the main camera's background here; without a colour the frame clears to kInkBlue.
  void setClearColourSource(ClearColourSource source) { clearColour_ = std::move(source); }
  glm::vec4 clearColour() const;
  // A renderer that covers the whole back buffer turns the frame's clear off.
  void setClearsBackBuffer(bool clears) { clearsBackBuffer_ = clears; }

  // Writes the back buffer as PNG at the end of this frame, before it is presented.
  void requestScreenshot(std::filesystem::path file) { screenshotNow_ = std::move(file); }
  // Writes the last frame before the engine quits.
  void screenshotOnQuit(std::filesystem::path file) { screenshotOnQuit_ = std::move(file); }
  // Writes the first frame, from frame `fromFrame` on, that comes after every scene load has finished and shows the
  // game: something brighter than the black a screen fades in from.
  void screenshotWhenDrawn(std::filesystem::path file, uint64_t fromFrame) {
    drawnShot_ = DrawnShot{std::move(file), fromFrame};
  }
  bool awaitsDrawnScreenshot() const { return drawnShot_.has_value(); }
  int screenshotsWritten() const { return screenshotsWritten_; }
  const std::string& screenshotError() const { return screenshotError_; }

  // Frame hooks, installed by the module.
  void afterInput();   // the window's close button quits the engine; Alt+Enter switches full screen
  void beginRender();  // clears the back buffer
  void endFrame();     // screenshot, present, pace

 private:
  Engine& engine() const { return engine_ ? *engine_ : Engine::current(); }
  static bool askedToSwitchFullScreen(const InputView& keys);
  void writeScreenshot(const std::filesystem::path& file) { writeScreenshot(file, readBackBuffer()); }
  void writeScreenshot(const std::filesystem::path& file, const Image& image);
  Image readBackBuffer() const;
  void takeDrawnScreenshot();

  Engine* engine_ = nullptr;
  std::shared_ptr<SdlWindow> window_;
  std::shared_ptr<SdlInputSource> input_;
  std::shared_ptr<SdlDisplayBackend> display_;
  bool pumpsOwnEvents_ = false;  // no Input service samples the source
  DeviceState unread_;
  ClearColourSource clearColour_;
  bool clearsBackBuffer_ = true;
  std::optional<std::filesystem::path> screenshotNow_, screenshotOnQuit_;
  struct DrawnShot {
    std::filesystem::path file;
    uint64_t fromFrame;
  };
  std::optional<DrawnShot> drawnShot_;
  int screenshotsWritten_ = 0;
  std::string screenshotError_;
};

}  // namespace ink
