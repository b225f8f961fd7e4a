#pragma once
// Particles as camera-facing billboards in the transparent pass (internal to the GL renderer): every visible system's
// particles go into one buffer per camera, one instanced draw per system. Systems whose material's shader is
// "Additive" add light; the rest blend by alpha with their particles back to front.
#include <string>
#include <vector>

#include <epoxy/gl.h>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/render_backend.hpp"
#include "engine/render_gl/gl_program.hpp"

namespace ink::gl {

class ParticlePass {
 public:
  ParticlePass() = default;
  ParticlePass(const ParticlePass&) = delete;
  ParticlePass& operator=(const ParticlePass&) = delete;
  ~ParticlePass();
  bool build(std::string& error);
  // Fills the buffer with the view's systems, farthest system first.
  void prepare(const CameraView& view);
  size_t systemCount() const { return systems_.size(); }
  float distanceOf(size_t system) const { return systems_[system].distance; }
  // Binds its own program and blending; the caller restores its own afterwards.
  void draw(size_t system);
  int drawCalls() const { return drawCalls_; }

 private:
  struct Instance {
    glm::vec3 position;
    float size;
    glm::vec4 color;
  };
  struct System {
    size_t first, count;
    glm::vec4 tint;
    bool additive;
    float distance;
  };
  void append(const ParticleSystem& ps, const glm::vec3& eye, const glm::vec3& forward);

  Program program_;
  GLint viewProjection_ = -1, right_ = -1, up_ = -1, tint_ = -1;
  GLuint vao_ = 0, buffer_ = 0;
  std::vector<Instance> instances_;
  std::vector<System> systems_;
  std::vector<std::pair<float, Instance>> sorting_;
  int drawCalls_ = 0;
};

}  // namespace ink::gl
