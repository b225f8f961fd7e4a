#pragma once
// SdlWindow's SDL handles, for the platform module's own input and display code.
#include <memory>
#include <string>

#include <SDL.h>

#include "engine/platform/sdl_video.hpp"
#include "engine/platform/sdl_window.hpp"

namespace ink {

struct SdlWindow::Impl {
  std::shared_ptr<VideoSubsystem> video;
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  unsigned vertexArray = 0;  // core profile draws nothing without one bound, even attribute-less passes
  FullScreenMode mode = FullScreenMode::Windowed;
  int windowedWidth = 0, windowedHeight = 0;  // restored on leaving full screen
  bool vsync = false;
  std::string driver, version, renderer;
  ~Impl();
};

}  // namespace ink
