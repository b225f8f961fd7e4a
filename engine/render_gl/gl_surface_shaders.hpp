#pragma once
// GLSL of the special surfaces, placed ahead of the forward fragment shader (internal to the GL renderer).
namespace ink::gl::shaders {

// surfaceShape() (colour, alpha, normal; may discard) and surfaceGlow() (added after lighting) for the kind chosen
// by #define HIGHLIGHT, INK or DISSOLVE; no-ops for a standard surface.
extern const char* const kSurfaceFunctions;

}  // namespace ink::gl::shaders
