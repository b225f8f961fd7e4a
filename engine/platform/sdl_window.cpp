/*
 * Opens an SDL window with an OpenGL context and handles its modes, clearing, read-back and
 * presenting. open() fills an Impl step by step and hands it to an SdlWindow once the context
 * exists; an early return destroys the partial Impl, whose destructor frees what was made so far.
 * A frame runs clear, drawing, optionally readBackBuffer, then present, on the thread where the
 * context is current.
 */
#include "engine/platform/sdl_window.hpp"

#include <epoxy/gl.h>

#include "engine/log/log.hpp"
#include "engine/platform/gl_context.hpp"
#include "engine/platform/sdl_window_impl.hpp"

namespace ink {

namespace {
Uint32 fullScreenFlags(FullScreenMode mode) {
  switch (mode) {
    case FullScreenMode::ExclusiveFullScreen: return SDL_WINDOW_FULLSCREEN;
    case FullScreenMode::FullScreenWindow: return SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Zero makes SDL_SetWindowFullscreen leave full screen, as the windowed and maximised modes
    // need.
    default: return 0;
  }
}

// Vsync where the system offers it; an X server without it (Xvfb) is no reason to stop.
bool applyVsync(bool wanted) {
  if (SDL_GL_SetSwapInterval(wanted ? 1 : 0) == 0) return wanted;
  log::warning(std::string("Window: cannot ") + (wanted ? "enable" : "disable") + " vsync (" + SDL_GetError() + ")");
  // On failure the result is what the driver reports, not what was asked for; an adaptive interval
  // of -1 also counts as on.
  return SDL_GL_GetSwapInterval() != 0;
}

// Chooses the display mode SDL uses for exclusive full screen, so setMode calls it before the
// switch. SDL finds no match when the screen's modes are all too small for the request; the window
// then keeps the display mode it had.
void setExclusiveMode(SDL_Window* window, int width, int height, int refreshRate) {
  SDL_DisplayMode wanted{0, width, height, refreshRate, nullptr};
  SDL_DisplayMode closest;
  if (SDL_GetClosestDisplayMode(SDL_GetWindowDisplayIndex(window), &wanted, &closest))
    SDL_SetWindowDisplayMode(window, &closest);
  else
    log::warning("Window: the screen has no mode near " + std::to_string(width) + " x " + std::to_string(height));
}
}  // namespace

// Order matters: the vertex array needs its context, and the context its window. The video member
// is destroyed after this body, so the hold on SDL ends last.
SdlWindow::Impl::~Impl() {
  if (vertexArray) glDeleteVertexArrays(1, &vertexArray);
  if (context) SDL_GL_DeleteContext(context);
  if (window) SDL_DestroyWindow(window);
}

std::shared_ptr<SdlWindow> SdlWindow::open(const WindowSettings& settings, std::string& error) {
  auto impl = std::make_unique<Impl>();
  impl->video = VideoSubsystem::acquire(error);
  if (!impl->video) {
    error = "cannot start video: " + error;
    return nullptr;
  }
  impl->driver = impl->video->driver();
  // SDL reads the GL attributes when it creates the window and context, so this comes first.
  gl::requestCoreContext();
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | (settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  if (settings.highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
  impl->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  settings.width, settings.height, flags);
  if (!impl->window) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  impl->context = gl::createContext(impl->window, error);
  if (!impl->context) return nullptr;
  glGenVertexArrays(1, &impl->vertexArray);
  glBindVertexArray(impl->vertexArray);
  // Recorded even when opening full screen, so setFullScreenMode has a size to go back to: 1280 x
  // 720 with the default settings.
  impl->windowedWidth = settings.width;
  impl->windowedHeight = settings.height;
  impl->version = gl::versionString();
  impl->renderer = gl::rendererString();
  impl->vsync = applyVsync(settings.vsync);
  auto window = std::make_shared<SdlWindow>(std::move(impl));
  if (settings.mode != FullScreenMode::Windowed)
    window->setMode(settings.mode, settings.width, settings.height, settings.refreshRate);
  log::info("Window: " + window->glVersion() + " on " + window->glRenderer() + " (" + window->videoDriver() + ")");
  return window;
}

SdlWindow::SdlWindow(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SdlWindow::~SdlWindow() = default;

glm::ivec2 SdlWindow::size() const {
  glm::ivec2 s;
  SDL_GetWindowSize(impl_->window, &s.x, &s.y);
  return s;
}

glm::ivec2 SdlWindow::drawableSize() const {
  glm::ivec2 s;
  SDL_GL_GetDrawableSize(impl_->window, &s.x, &s.y);
  return s;
}

FullScreenMode SdlWindow::fullScreenMode() const { return impl_->mode; }

void SdlWindow::setMode(FullScreenMode mode, int width, int height, int refreshRate) {
  SDL_Window* w = impl_->window;
  if (mode == FullScreenMode::ExclusiveFullScreen) setExclusiveMode(w, width, height, refreshRate);
  // A refused switch returns with the recorded mode unchanged, so fullScreenMode() keeps reporting
  // the last one that worked.
  if (SDL_SetWindowFullscreen(w, fullScreenFlags(mode)) != 0) {
    log::warning(std::string("Window: cannot switch to ") + fullScreenModeName(mode) + " (" + SDL_GetError() + ")");
    return;
  }
  impl_->mode = mode;
  if (mode == FullScreenMode::MaximizedWindow) SDL_MaximizeWindow(w);
  if (mode == FullScreenMode::Windowed) {
    impl_->windowedWidth = width;
    impl_->windowedHeight = height;
    // Leaves the maximised state before the new size and position are applied.
    SDL_RestoreWindow(w);
    SDL_SetWindowSize(w, width, height);
    SDL_SetWindowPosition(w, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
}

void SdlWindow::setFullScreenMode(FullScreenMode mode) {
  if (isFullScreen(mode)) {
    const glm::ivec2 s = size();
    setMode(mode, s.x, s.y);
  } else {
    setMode(mode, impl_->windowedWidth, impl_->windowedHeight);
  }
}

bool SdlWindow::vsync() const { return impl_->vsync; }
const std::string& SdlWindow::videoDriver() const { return impl_->driver; }
const std::string& SdlWindow::glVersion() const { return impl_->version; }
const std::string& SdlWindow::glRenderer() const { return impl_->renderer; }

void SdlWindow::clear(glm::vec4 colour) {
  const glm::ivec2 s = drawableSize();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, s.x, s.y);
  glClearColor(colour.r, colour.g, colour.b, colour.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

Image SdlWindow::readBackBuffer() const {
  Image image;
  const glm::ivec2 s = drawableSize();
  image.width = s.x;
  image.height = s.y;
  // Widening the first factor makes the whole product std::size_t, so a large drawable does not
  // overflow int; 1280 x 720 needs 3,686,400 bytes.
  image.rgba.resize(static_cast<std::size_t>(s.x) * s.y * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, s.x, s.y, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  // OpenGL delivers the bottom row first.
  image.flipRows();
  return image;
}

// Swapping leaves the back buffer's contents undefined, so readBackBuffer must run before this.
void SdlWindow::present() { SDL_GL_SwapWindow(impl_->window); }

}  // namespace ink
