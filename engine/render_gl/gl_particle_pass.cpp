/*
 * Draws particle systems as instanced quads that face the camera. For each camera, prepare()
 * collects the particles of its systems into one instance list, orders the systems by distance,
 * uploads the list and sets the camera uniforms. draw() then renders one system by its place in
 * that order, reading its own range of the shared buffer. So build() must succeed before either,
 * and prepare() must run before the draws of its camera.
 */
#include "engine/render_gl/gl_particle_pass.hpp"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/particle_system.hpp"

namespace ink::gl {

namespace {
// Vertex ids 0 to 3 give the corners (-1,-1), (1,-1), (-1,1), (1,1), which is triangle strip
// order. The corners span two units, hence the half size.
const char* const kVertex = R"(#version 330 core
layout(location = 0) in vec3 a_center;
layout(location = 1) in float a_size;
layout(location = 2) in vec4 a_color;
uniform mat4 u_viewProjection;
uniform vec3 u_right;
uniform vec3 u_up;
out vec2 v_corner;
out vec4 v_color;
void main() {
  v_corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0;
  v_color = a_color;
  vec3 world = a_center + (u_right * v_corner.x + u_up * v_corner.y) * (a_size * 0.5);
  gl_Position = u_viewProjection * vec4(world, 1.0);
}
)";

// A soft round sprite until particle materials carry textures.
const char* const kFragment = R"(#version 330 core
in vec2 v_corner;
in vec4 v_color;
uniform vec4 u_tint;
out vec4 o_color;
void main() {
  float edge = 1.0 - smoothstep(0.55, 1.0, length(v_corner));
  vec4 c = v_color * u_tint;
  o_color = vec4(c.rgb, c.a * edge);
}
)";

// A material's _TintColor wins over its main colour; without a material the tint is white and
// leaves the particle colours unchanged.
glm::vec4 tintOf(const Material* m) {
  if (!m) return glm::vec4(1.0f);
  return m->hasProperty("_TintColor") ? m->getColor("_TintColor") : m->color();
}
}  // namespace

ParticlePass::~ParticlePass() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (buffer_) glDeleteBuffers(1, &buffer_);
}

bool ParticlePass::build(std::string& error) {
  if (!program_.build("particles", kVertex, kFragment, error)) return false;
  viewProjection_ = program_.uniform("u_viewProjection");
  right_ = program_.uniform("u_right");
  up_ = program_.uniform("u_up");
  tint_ = program_.uniform("u_tint");
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &buffer_);
  glBindVertexArray(vao_);
  for (GLuint a = 0; a < 3; ++a) {
    glEnableVertexAttribArray(a);
    // Divisor 1 advances the attributes once per particle, so the four corners share one instance.
    // The pointers are left to draw(), since they differ for each system.
    glVertexAttribDivisor(a, 1);
  }
  glBindVertexArray(0);
  return true;
}

void ParticlePass::append(const ParticleSystem& ps, const glm::vec3& eye, const glm::vec3& forward) {
  const Material* material = ps.material.get();
  const bool additive = material && material->shader.find("Additive") != std::string::npos;
  sorting_.clear();
  glm::vec3 centre(0.0f);
  for (const Particle& p : ps.particles()) {
    const glm::vec3 world = ps.worldPosition(p);
    centre += world;
    // The sort key is depth along `forward`, not distance from the eye.
    sorting_.push_back({glm::dot(world - eye, forward), Instance{world, p.size, p.color}});
  }
  // An empty system gets no entry, which also keeps the average below from dividing by zero.
  if (sorting_.empty()) return;
  // Additive light does not depend on order; blended particles need the far ones first.
  if (!additive)
    std::stable_sort(sorting_.begin(), sorting_.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  // The range starts where the previous system's particles ended; draw() turns this index into a
  // byte offset.
  const size_t first = instances_.size();
  for (const auto& [depth, instance] : sorting_) instances_.push_back(instance);
  centre /= float(sorting_.size());
  systems_.push_back({first, sorting_.size(), tintOf(material), additive, glm::length(centre - eye)});
}

void ParticlePass::prepare(const CameraView& view) {
  drawCalls_ = 0;
  instances_.clear();
  systems_.clear();
  if (view.particles.empty()) return;
  const glm::mat4 toWorld = glm::inverse(view.view);
  const glm::vec3 eye(toWorld[3]), forward = glm::normalize(glm::vec3(toWorld[2]));
  for (const ParticleSystem* ps : view.particles) append(*ps, eye, forward);
  // Only the records are reordered; each still points at its own range, so the instances can stay
  // where they are.
  std::stable_sort(systems_.begin(), systems_.end(), [](const System& a, const System& b) { return a.distance > b.distance; });
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instances_.size() * sizeof(Instance)), instances_.data(), GL_STREAM_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  // These uniforms stay in the program, so draw() has only the tint left to set.
  program_.use();
  const glm::mat4 viewProjection = view.projection * view.view;
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform3fv(right_, 1, glm::value_ptr(glm::normalize(glm::vec3(toWorld[0]))));
  glUniform3fv(up_, 1, glm::value_ptr(glm::normalize(glm::vec3(toWorld[1]))));
}

void ParticlePass::draw(size_t index) {
  const System& s = systems_[index];
  program_.use();
  // Sets only the blend factors; blending itself must already be enabled by the caller.
  glBlendFunc(GL_SRC_ALPHA, s.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
  glUniform4fv(tint_, 1, glm::value_ptr(s.tint));
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  const auto stride = GLsizei(sizeof(Instance));
  // The instanced draw call takes no first instance, so the pointers are moved instead: at 32
  // bytes per instance, first = 100 starts at byte 3200.
  const uintptr_t base = s.first * sizeof(Instance);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + offsetof(Instance, position)));
  glVertexAttribPointer(1, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + offsetof(Instance, size)));
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + offsetof(Instance, color)));
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, GLsizei(s.count));
  ++drawCalls_;
}

}  // namespace ink::gl
