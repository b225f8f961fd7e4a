#pragma once
// Whether there is anything to open a window on, and SDL's video subsystem held for as long as a window lives.
#include <memory>
#include <string>

namespace ink {

// DISPLAY or WAYLAND_DISPLAY is set.
bool hasDisplayEnvironment();
// SDL_VIDEODRIVER names the driver to use.
bool videoDriverChosen();
// Drivers that draw into memory: nothing reaches a screen.
bool isOffscreenDriver(const std::string& driver);
// Draws into memory through EGL, with no display server; unless the caller already chose a driver.
void preferOffscreenVideo();

// One reference on SDL's video, events and game-controller subsystems (SDL counts them).
class VideoSubsystem {
 public:
  // Null with `error` set when no video driver starts.
  static std::shared_ptr<VideoSubsystem> acquire(std::string& error);
  ~VideoSubsystem();
  VideoSubsystem(const VideoSubsystem&) = delete;
  VideoSubsystem& operator=(const VideoSubsystem&) = delete;
  // "x11", "wayland", "offscreen"...
  std::string driver() const;

 private:
  VideoSubsystem() = default;
};

}  // namespace ink
