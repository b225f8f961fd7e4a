#pragma once
// The post chain from the HDR scene target to a framebuffer: bright pass and separable blur at reduced resolution for
// bloom, a blurred copy for depth of field, then vignette, grain and tone mapping in one composite whose program holds
// only the effects that are on (internal).
#include <optional>
#include <string>

#include <glm/vec4.hpp>

#include "engine/render/post_processing.hpp"
#include "engine/render_gl/gl_program_variants.hpp"
#include "engine/render_gl/gl_render_target.hpp"

namespace ink::gl {

struct PostInputs {
  std::optional<PostProcessProfile> profile;  // none: the scene is copied as it is
  float focusDistance = 10.0f;
  bool everythingBlurred = false;
  float nearClip = 0.3f, farClip = 1000.0f;
  unsigned frame = 0;  // moves the grain
  glm::vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};  // the effects apply inside it; the rest is copied
};

class PostChain {
 public:
  PostChain();
  PostChain(const PostChain&) = delete;
  PostChain& operator=(const PostChain&) = delete;
  ~PostChain();
  bool build(std::string& error);
  // Draws `scene` into the window's framebuffer (size `window`).
  void apply(const RenderTarget& scene, const PostInputs& in, glm::ivec2 window, bool halfFloat) {
    apply(scene, in, 0, window, halfFloat);
  }
  // Draws `scene` into `framebuffer` (size `size`); false when the composite's variant did not build (logged once).
  bool apply(const RenderTarget& scene, const PostInputs& in, GLuint framebuffer, glm::ivec2 size, bool halfFloat);

 private:
  struct CompositeAt {
    GLint bloomIntensity, focus, clip, vignette, vignetteColor, grain, rect;
  };
  static std::string definesFor(const PostInputs& in);
  // Bright pass (threshold 0 keeps everything) into `a`, blurred across then down back into `a`.
  void blurred(const RenderTarget& scene, float threshold, RenderTarget& a, RenderTarget& b, bool halfFloat);
  void setCompositeUniforms(const CompositeAt& at, const PostInputs& in) const;
  void fullscreen() const;
  Program bright_, blur_;
  ProgramVariants<CompositeAt> composite_;
  RenderTarget bloomA_, bloomB_, dofA_, dofB_;
  GLuint emptyVao_ = 0;
};

}  // namespace ink::gl
