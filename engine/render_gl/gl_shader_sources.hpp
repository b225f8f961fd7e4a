#pragma once
// GLSL 3.30 sources of the forward pass and the post chain (internal to the GL renderer).
namespace ink::gl::shaders {

extern const char* const kForwardVertex;
extern const char* const kForwardFragment;
extern const char* const kFullscreenVertex;
extern const char* const kBrightFragment;
extern const char* const kBlurFragment;
extern const char* const kCompositeFragment;

}  // namespace ink::gl::shaders
