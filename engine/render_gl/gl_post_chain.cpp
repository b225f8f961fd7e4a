/*
 * Turns the rendered scene into the final picture with fullscreen triangles. The inputs are
 * translated into a set of defines that picks the composite variant; bloom and depth of field
 * first make their own reduced, blurred copies of the scene, and the composite then combines these
 * with the scene and its depth. Texture units 0 to 3 carry scene, bloom, depth and scene blur, and
 * the sampler setup and the bindings must agree on that. build() has to succeed before the first
 * apply().
 */
#include "engine/render_gl/gl_post_chain.hpp"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/log/log.hpp"
#include "engine/render_gl/gl_shader_sources.hpp"

namespace ink::gl {

namespace {
void bindTexture(int unit, GLuint texture) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture);
}
// The rectangle is x, y, width, height in fractions of the target: {0, 0, 0.5, 1} fails on its
// width.
bool coversAll(glm::vec4 rect) { return rect.x <= 0.0f && rect.y <= 0.0f && rect.z >= 1.0f && rect.w >= 1.0f; }
}  // namespace

PostChain::PostChain()
    : composite_("composite", shaders::kFullscreenVertex, shaders::kCompositeFragment, [](const Program& p) {
        // Samplers belong to the program's state, so setting them once when a variant is built is
        // enough.
        p.use();
        glUniform1i(p.uniform("u_scene"), 0);
        glUniform1i(p.uniform("u_bloom"), 1);
        glUniform1i(p.uniform("u_depth"), 2);
        glUniform1i(p.uniform("u_sceneBlur"), 3);
        return CompositeAt{p.uniform("u_bloomIntensity"), p.uniform("u_focus"), p.uniform("u_clip"),
            p.uniform("u_vignette"), p.uniform("u_vignetteColor"), p.uniform("u_grain"), p.uniform("u_rect")};
      }) {}

PostChain::~PostChain() {
  if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
}

bool PostChain::build(std::string& error) {
  if (!bright_.build("bloom bright pass", shaders::kFullscreenVertex, shaders::kBrightFragment, error)) return false;
  if (!blur_.build("blur", shaders::kFullscreenVertex, shaders::kBlurFragment, error)) return false;
  // Every effect at once, so a broken composite shows at start.
  PostInputs all;
  all.profile.emplace();
  all.profile->bloom.enabled = all.profile->depthOfField.enabled = true;
  all.profile->vignette.enabled = all.profile->grain.enabled = true;
  all.rect = {0.0f, 0.0f, 0.5f, 1.0f};
  // The second variant is the plain copy: default inputs have no profile and a full rectangle, so
  // no defines.
  if (!composite_.get(definesFor(all), error) || !composite_.get(definesFor({}), error)) return false;
  // The core profile refuses to draw without a vertex array, even when no attributes are read.
  glGenVertexArrays(1, &emptyVao_);
  return true;
}

// The text is also the cache key, so the fixed order of the lines gives equal effects the same
// program.
std::string PostChain::definesFor(const PostInputs& in) {
  std::string d;
  if (!coversAll(in.rect)) d += "#define VIEWPORT\n";
  if (!in.profile) return d;
  const PostProcessProfile& p = *in.profile;
  if (p.depthOfField.enabled) d += "#define DEPTH_OF_FIELD\n";
  if (p.bloom.enabled) d += "#define BLOOM\n";
  // Zero intensity counts as off, which saves the effect's cost in the shader.
  if (p.vignette.enabled && p.vignette.intensity > 0.0f) d += "#define VIGNETTE\n";
  if (p.grain.enabled && p.grain.intensity > 0.0f) d += "#define GRAIN\n";
  return d + "#define TONE_MAP\n";
}

void PostChain::fullscreen() const {
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

void PostChain::blurred(const RenderTarget& scene, float threshold, RenderTarget& a, RenderTarget& b, bool halfFloat) {
  // A quarter of each side, so 1920x1080 becomes 480x270; the floor of 1 keeps tiny scenes from
  // giving an empty target.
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
  // The two targets alternate because a pass must not sample the texture it is writing: `a` goes
  // across into `b`, then `b` down into `a`.
  b.bind();
  glUniform2f(blur_.uniform("u_step"), 1.0f / float(reduced.x), 0.0f);
  bindTexture(0, a.colour());
  fullscreen();
  a.bind();
  glUniform2f(blur_.uniform("u_step"), 0.0f, 1.0f / float(reduced.y));
  bindTexture(0, b.colour());
  fullscreen();
}

void PostChain::setCompositeUniforms(const CompositeAt& at, const PostInputs& in) const {
  glUniform4f(at.rect, in.rect.x, in.rect.y, std::max(in.rect.z, 1e-4f), std::max(in.rect.w, 1e-4f));
  // Uniforms that a variant compiled out have location -1, which GL ignores, so the values below
  // need no check for each effect.
  if (!in.profile) return;
  const PostProcessProfile& p = *in.profile;
  glUniform1f(at.bloomIntensity, p.bloom.intensity);
  const auto& dof = p.depthOfField;
  // A wider lens and a smaller f-number blur more away from the focus distance.
  const float blurScale = (dof.focalLength / 50.0f) * (5.6f / std::max(dof.aperture, 0.1f)) * 2.0f;
  glUniform3f(at.focus, in.focusDistance, blurScale, in.everythingBlurred ? 1.0f : 0.0f);
  glUniform2f(at.clip, in.nearClip, in.farClip);
  const auto& v = p.vignette;
  glUniform2f(at.vignette, v.intensity, v.smoothness);
  glUniform3f(at.vignetteColor, v.color.r, v.color.g, v.color.b);
  // The frame number wraps to 0 to 976, so frame 1000 gives 23 and the float stays small.
  glUniform2f(at.grain, p.grain.intensity, float(in.frame % 977u));
}

bool PostChain::apply(const RenderTarget& scene, const PostInputs& in, GLuint framebuffer, glm::ivec2 size, bool halfFloat) {
  // Left on, these tests or blending could keep the triangle from replacing every pixel; they are
  // not turned back on here.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
  std::string error;
  const auto* composite = composite_.get(definesFor(in), error);
  if (!error.empty()) log::error("OpenGL renderer: " + error);  // once: a failed variant is not built again
  if (!composite) return false;
  const bool bloom = in.profile && in.profile->bloom.enabled;
  const bool dof = in.profile && in.profile->depthOfField.enabled;
  // The blur passes bind their own targets and programs, so they run before the output framebuffer
  // and the composite are bound.
  if (bloom) blurred(scene, in.profile->bloom.threshold, bloomA_, bloomB_, halfFloat);
  if (dof) blurred(scene, 0.0f, dofA_, dofB_, halfFloat);

  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size.x, size.y);
  composite->program.use();
  bindTexture(0, scene.colour());
  bindTexture(1, bloom ? bloomA_.colour() : 0);
  bindTexture(2, dof ? scene.depth() : 0);
  bindTexture(3, dof ? dofA_.colour() : 0);
  setCompositeUniforms(composite->at, in);
  fullscreen();
  glBindVertexArray(0);
  // Leaves no scene texture bound for sampling when a later pass renders into it, and ends with
  // unit 0 active.
  bindTexture(3, 0);
  bindTexture(2, 0);
  bindTexture(1, 0);
  bindTexture(0, 0);
  return true;
}

}  // namespace ink::gl
