#pragma once
// GLSL 3.30 sources of the UI pass (internal to the GL renderer).
namespace ink::gl::shaders {

extern const char* const kUiVertex;
// Without its version line: variants put their defines in front.
extern const char* const kUiFragmentBody;

}  // namespace ink::gl::shaders
