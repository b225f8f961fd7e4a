#pragma once
// The display service: screen modes, the window's size and full-screen mode, quality levels by index and name,
// the target frame rate and quitting. Works over a DisplayBackend: the null one until the runtime sets another.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/engine.hpp"
#include "engine/core/signal.hpp"
#include "engine/display/display_backend.hpp"
#include "engine/display/quality_settings.hpp"

namespace ink {

class Display : public Service {
 public:
  Display();

  // The new backend is told the current quality level and target frame rate.
  void setBackend(std::shared_ptr<DisplayBackend> backend);
  DisplayBackend& backend() const { return *backend_; }
  void bind(Engine& engine) { engine_ = &engine; }

  // The screen's modes in the order it reports them, each with its refresh rate.
  std::vector<Resolution> resolutions() const { return backend_->resolutions(); }
  // The screen's own mode, distinct from the window's size.
  Resolution currentResolution() const { return backend_->currentResolution(); }
  // The window's size in pixels.
  int width() const { return backend_->windowWidth(); }
  int height() const { return backend_->windowHeight(); }

  // At the screen's default refresh rate. Sizes below 1 are an error and change nothing.
  void setResolution(int width, int height, FullScreenMode mode);
  void setResolution(int width, int height, bool fullScreen);
  bool fullScreen() const { return isFullScreen(backend_->fullScreenMode()); }
  void setFullScreen(bool fullScreen);
  FullScreenMode fullScreenMode() const { return backend_->fullScreenMode(); }
  void setFullScreenMode(FullScreenMode mode);
  // The player's own switch between full screen and a window (Alt+Enter): it outranks a mode pinned for the run.
  void switchFullScreen();

  // A window size or mode chosen for the whole run (on the command line) outranks later requests, such as the stored
  // display settings a game applies at start: requests keep their other parts and take the pinned ones.
  struct Pin {
    std::optional<Resolution> size;
    std::optional<FullScreenMode> mode;
  };
  void pin(Pin pinned) { pin_ = pinned; }
  const Pin& pinned() const { return pin_; }

  void configureQuality(QualitySettings settings);
  void loadQualitySettings(const std::filesystem::path& file) { configureQuality(ink::loadQualitySettings(file)); }
  const std::vector<std::string>& qualityNames() const { return quality_.levels; }
  int qualityLevel() const { return qualityLevel_; }
  // The current level's name; empty when levels are not named.
  std::string_view qualityName() const;
  // The index of a level's name, or -1.
  int qualityIndex(std::string_view name) const;
  // An index outside the named levels, or an unknown name, is an error and changes nothing.
  bool setQualityLevel(int index, bool applyExpensiveChanges = true);
  bool setQualityLevel(std::string_view name, bool applyExpensiveChanges = true);
  Signal<int> qualityChanged;

  bool supportsHdrRenderTextures() const { return backend_->supportsHdrRenderTextures(); }

  // -1: unlimited. Kept on the engine, which paces its loop by it.
  int targetFrameRate() const;
  void setTargetFrameRate(int framesPerSecond);

  // Asks the engine to stop after this frame.
  void quit();

 private:
  Engine* engine() const { return engine_ ? engine_ : Engine::tryCurrent(); }

  std::shared_ptr<DisplayBackend> backend_;
  QualitySettings quality_;
  int qualityLevel_ = 0;
  Pin pin_;
  Engine* engine_ = nullptr;
};

}  // namespace ink
