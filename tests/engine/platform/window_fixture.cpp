/*
 * Describes a small hidden window without vsync and opens it, reporting a missing video driver
 * through `skip` and a window that fails to open through `error`.
 */
#include "window_fixture.hpp"

#include "engine/platform/sdl_video.hpp"

namespace ink::test {

WindowSettings smallWindow() {
  WindowSettings s;
  s.width = kWidth;
  s.height = kHeight;
  s.hidden = true;
  s.vsync = false;
  return s;
}

std::shared_ptr<SdlWindow> openSmallWindow(std::string& skip, std::string& error) {
  std::string why;
  const auto video = VideoSubsystem::acquire(why);
  if (!video) {
    skip = "no video driver can be initialised (" + why + ")";
    return nullptr;
  }
  return SdlWindow::open(smallWindow(), error);
}

}  // namespace ink::test
