#pragma once
// The game's window with its OpenGL 3.3 core context: opening, full-screen modes, size, vsync, clearing, reading
// the back buffer and presenting.
#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/platform/image.hpp"
#include "engine/platform/window_settings.hpp"

namespace ink {

class SdlWindow {
 public:
  struct Impl;
  // Null with `error` set when there is no video driver or no OpenGL 3.3 core context.
  static std::shared_ptr<SdlWindow> open(const WindowSettings& settings, std::string& error);
  explicit SdlWindow(std::unique_ptr<Impl> impl);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // In screen coordinates (points on high-DPI screens).
  glm::ivec2 size() const;
  // In pixels: what the back buffer holds.
  glm::ivec2 drawableSize() const;
  FullScreenMode fullScreenMode() const;
  // Windowed modes take the size; exclusive full screen switches the screen to the closest mode of that size.
  void setMode(FullScreenMode mode, int width, int height, int refreshRate = 0);
  // Keeps the size: windowed modes return to the last windowed size.
  void setFullScreenMode(FullScreenMode mode);
  bool vsync() const;
  const std::string& videoDriver() const;
  const std::string& glVersion() const;
  const std::string& glRenderer() const;

  void clear(glm::vec4 colour);
  // The back buffer as drawn so far this frame, top row first.
  Image readBackBuffer() const;
  void present();

  Impl& impl() { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace ink
