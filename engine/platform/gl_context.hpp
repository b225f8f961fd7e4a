#pragma once
// The OpenGL 3.3 core context of a window (internal to the platform module).
#include <string>

#include <SDL.h>

namespace ink::gl {

inline constexpr int kMajor = 3, kMinor = 3;

// Asks for a 3.3 core, double-buffered context with depth; call before creating the window.
void requestCoreContext();
// Creates and makes current the context; null with `error` naming what the driver lacks.
SDL_GLContext createContext(SDL_Window* window, std::string& error);
// "4.5 (Core Profile) Mesa 22.3.6" and "llvmpipe (...)": of the current context.
std::string versionString();
std::string rendererString();
// Whether a half-float colour texture can be drawn into, in the current context.
bool canRenderToHalfFloat();

}  // namespace ink::gl
