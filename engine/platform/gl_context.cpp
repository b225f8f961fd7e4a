/*
 * Requests, creates and checks a window's OpenGL context through SDL. The attributes must be
 * requested before the window is made; createContext then refuses a context that is too old or not
 * desktop GL. On failure it briefly opens a default context to report what the driver does offer.
 * The string and half-float queries work on whichever context is current.
 */
#include "engine/platform/gl_context.hpp"

#include <epoxy/gl.h>

namespace ink::gl {

namespace {
std::string glString(GLenum name) {
  const GLubyte* text = glGetString(name);
  return text ? reinterpret_cast<const char*>(text) : "unknown";
}

// What the driver offers without a version request, to name what is missing.
std::string describeDefaultContext(SDL_Window* window) {
  SDL_GL_ResetAttributes();
  SDL_GLContext probe = SDL_GL_CreateContext(window);
  if (!probe) return "no OpenGL context at all (" + std::string(SDL_GetError()) + ")";
  std::string text = "OpenGL " + glString(GL_VERSION) + " on " + glString(GL_RENDERER);
  SDL_GL_DeleteContext(probe);
  // The reset above cleared SDL's global attributes, so the core request is put back for later
  // contexts.
  requestCoreContext();
  return text;
}

// `why` is already a copy of SDL's error text, so the probe's own SDL calls cannot overwrite it.
std::string missing(SDL_Window* window, const std::string& why) {
  return "OpenGL 3.3 core profile is required but not available (" + why + "); the driver offers " +
         describeDefaultContext(window);
}
}  // namespace

void requestCoreContext() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kMajor);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kMinor);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

SDL_GLContext createContext(SDL_Window* window, std::string& error) {
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    error = missing(window, SDL_GetError());
    return nullptr;
  }
  // Epoxy reports 3.3 as 33, the same as 3 * 10 + 3; a 3.2 context gives 32 and is refused.
  if (epoxy_gl_version() < kMajor * 10 + kMinor || !epoxy_is_desktop_gl()) {
    // The version has to be read while the context still exists.
    const std::string got = "got OpenGL " + versionString();
    SDL_GL_DeleteContext(context);
    error = missing(window, got);
    return nullptr;
  }
  return context;
}

std::string versionString() { return glString(GL_VERSION); }
std::string rendererString() { return glString(GL_RENDERER); }

bool canRenderToHalfFloat() {
  GLuint texture = 0, framebuffer = 0;
  GLint previous = 0;
  // Remembered so that the caller's render target is bound again after the test.
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA16F, 4, 4, 0, GL_RGBA, GL_HALF_FLOAT, nullptr);
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, 0);
  return complete && glGetError() == GL_NO_ERROR;
}

}  // namespace ink::gl
