#pragma once
// How the desktop window opens.
#include <string>

#include "engine/display/display_types.hpp"

namespace ink {

struct WindowSettings {
  std::string title = "Inktide";
  int width = 1280;
  int height = 720;
  FullScreenMode mode = FullScreenMode::Windowed;
  int refreshRate = 0;  // exclusive full screen only; 0 leaves it to the system
  bool vsync = true;
  bool highDpi = true;
  bool hidden = false;  // tests draw without showing anything
};

}  // namespace ink
