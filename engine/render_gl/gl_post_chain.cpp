#include "engine/render_gl/gl_post_chain.hpp"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/render_gl/gl_shader_sources.hpp"

namespace ink::gl {

namespace {
void bindTexture(int unit, GLuint texture) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture);
}
}  // namespace

PostChain::~PostChain() {
  if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
}

bool PostChain::build(std::string& error) {
  if (!bright_.build("bloom bright pass", shaders::kFullscreenVertex, shaders::kBrightFragment, error)) return false;
  if (!blur_.build("blur", shaders::kFullscreenVertex, shaders::kBlurFragment, error)) return false;
  if (!composite_.build("composite", shaders::kFullscreenVertex, shaders::kCompositeFragment, error)) return false;
  glGenVertexArrays(1, &emptyVao_);
  composite_.use();
  glUniform1i(composite_.uniform("u_scene"), 0);
  glUniform1i(composite_.uniform("u_bloom"), 1);
  glUniform1i(composite_.uniform("u_depth"), 2);
  glUniform1i(composite_.uniform("u_sceneBlur"), 3);
  return true;
}

void PostChain::fullscreen() const {
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

void PostChain::blurred(const RenderTarget& scene, float threshold, RenderTarget& a, RenderTarget& b, bool halfFloat) {
  const glm::ivec2 reduced = glm::max(scene.size() / 4, glm::ivec2(1));
  a.ensure(reduced, halfFloat, false);
  b.ensure(reduced, halfFloat, false);
  a.bind();
  bright_.use();
  glUniform1i(bright_.uniform("u_source"), 0);
  glUniform1f(bright_.uniform("u_threshold"), threshold);
  bindTexture(0, scene.colour());
  fullscreen();
  blur_.use();
  glUniform1i(blur_.uniform("u_source"), 0);
  b.bind();
  glUniform2f(blur_.uniform("u_step"), 1.0f / float(reduced.x), 0.0f);
  bindTexture(0, a.colour());
  fullscreen();
  a.bind();
  glUniform2f(blur_.uniform("u_step"), 0.0f, 1.0f / float(reduced.y));
  bindTexture(0, b.colour());
  fullscreen();
}

void PostChain::apply(const RenderTarget& scene, const PostInputs& in, glm::ivec2 window, bool halfFloat) {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
  const PostProcessProfile none;
  const PostProcessProfile& p = in.profile ? *in.profile : none;
  if (p.bloom.enabled) blurred(scene, p.bloom.threshold, bloomA_, bloomB_, halfFloat);
  if (p.depthOfField.enabled) blurred(scene, 0.0f, dofA_, dofB_, halfFloat);

  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, window.x, window.y);
  composite_.use();
  bindTexture(0, scene.colour());
  bindTexture(1, p.bloom.enabled ? bloomA_.colour() : 0);
  bindTexture(2, scene.depth());
  bindTexture(3, p.depthOfField.enabled ? dofA_.colour() : 0);
  const Program& c = composite_;
  glUniform1f(c.uniform("u_bloomIntensity"), p.bloom.enabled ? p.bloom.intensity : 0.0f);
  const auto& dof = p.depthOfField;
  glUniform1i(c.uniform("u_depthOfField"), dof.enabled);
  // A wider lens and a smaller f-number blur more away from the focus distance.
  const float blurScale = (dof.focalLength / 50.0f) * (5.6f / std::max(dof.aperture, 0.1f)) * 2.0f;
  glUniform3f(c.uniform("u_focus"), in.focusDistance, blurScale, in.everythingBlurred ? 1.0f : 0.0f);
  glUniform2f(c.uniform("u_clip"), in.nearClip, in.farClip);
  const auto& v = p.vignette;
  glUniform3f(c.uniform("u_vignette"), v.intensity, v.smoothness, v.enabled ? 1.0f : 0.0f);
  glUniform3f(c.uniform("u_vignetteColor"), v.color.r, v.color.g, v.color.b);
  glUniform2f(c.uniform("u_grain"), p.grain.enabled ? p.grain.intensity : 0.0f, float(in.frame % 977u));
  glUniform1i(c.uniform("u_toneMap"), in.profile.has_value());
  fullscreen();
  glBindVertexArray(0);
  bindTexture(3, 0);
  bindTexture(2, 0);
  bindTexture(1, 0);
  bindTexture(0, 0);
}

}  // namespace ink::gl
