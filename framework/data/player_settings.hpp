#pragma once
// The player's options for the running process. Only the display mode is stored between runs.
#include <map>
#include <string>
#include <vector>

#include "engine/display/display_types.hpp"
#include "framework/core/qel_abstract_disposable.hpp"

namespace QEL::Data {

class PlayerSettings : public QEL::Core::QELAbstractDisposable {
 public:
  static constexpr const char* FULLSCREEN = "FULLSCREEN";
  static constexpr const char* RESOLUTION_WIDTH = "RESOLUTION_WIDTH";
  static constexpr const char* RESOLUTION_HEIGHT = "RESOLUTION_HEIGHT";

  bool isVolumetricLightSupported = false;
  bool isPostProcessSupported = false;
  bool isSSAOSupported = false;
  bool HDR = false;
  bool DoF = true;
  bool Bloom = true;
  bool SSAO = false;
  bool Crosshair = true;
  bool Subtitles = false;
  float Volume = 1.0f;
  float Sensitivity = 0.3f;  // as the menu slider shows it; the look uses ten times this
  int currentQuality = 0;
  int currentResolution = 0;

  bool isFullscreen() const { return isFullscreen_; }
  // Also writes "FULLSCREEN" (flushed with the store's next save).
  void setIsFullscreen(bool fullscreen);
  // The resolutions the screen supports, in the order it reports them.
  const std::vector<ink::Resolution>& Resolutions();
  // Quality tier names by the engine's quality level.
  const std::map<int, std::string>& Quality();

  // Seeds the stored display keys on a first run, then applies the stored size and mode.
  void InitializeResolution();
  void OnDisposed() override;

 private:
  static std::string AppliedForThisRun();

  bool isFullscreen_ = false;
  std::vector<ink::Resolution> resolutions_;
  std::map<int, std::string> quality_;
};

}  // namespace QEL::Data
