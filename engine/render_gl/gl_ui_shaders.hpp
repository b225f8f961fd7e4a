#pragma once
// GLSL 3.30 sources of the UI pass (internal to the GL renderer).
namespace ink::gl::shaders {

extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace ink::gl::shaders
