#pragma once
// The post chain from the HDR scene target to the window: bright pass and separable blur at reduced resolution for
// bloom, a blurred copy for depth of field, then vignette, grain and tone mapping in one composite (internal).
#include <optional>
#include <string>

#include "engine/render/post_processing.hpp"
#include "engine/render_gl/gl_program.hpp"
#include "engine/render_gl/gl_render_target.hpp"

namespace ink::gl {

struct PostInputs {
  std::optional<PostProcessProfile> profile;  // none: the scene is copied as it is
  float focusDistance = 10.0f;
  bool everythingBlurred = false;
  float nearClip = 0.3f, farClip = 1000.0f;
  unsigned frame = 0;  // moves the grain
};

class PostChain {
 public:
  PostChain() = default;
  PostChain(const PostChain&) = delete;
  PostChain& operator=(const PostChain&) = delete;
  ~PostChain();
  bool build(std::string& error);
  // Draws `scene` into the window's framebuffer (size `window`).
  void apply(const RenderTarget& scene, const PostInputs& in, glm::ivec2 window, bool halfFloat);

 private:
  // Bright pass (threshold 0 keeps everything) into `a`, blurred across then down back into `a`.
  void blurred(const RenderTarget& scene, float threshold, RenderTarget& a, RenderTarget& b, bool halfFloat);
  void fullscreen() const;
  Program bright_, blur_, composite_;
  RenderTarget bloomA_, bloomB_, dofA_, dofB_;
  GLuint emptyVao_ = 0;
};

}  // namespace ink::gl
