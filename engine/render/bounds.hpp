#pragma once
// Axis-aligned boxes and the six planes of a view frustum, for visibility and volume queries.
#include <array>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace ink {

struct Bounds {
  glm::vec3 center{0.0f};
  glm::vec3 extents{0.0f};  // half the size

  static Bounds fromMinMax(const glm::vec3& min, const glm::vec3& max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
  glm::vec3 min() const { return center - extents; }
  glm::vec3 max() const { return center + extents; }
  glm::vec3 size() const { return extents * 2.0f; }
  bool contains(const glm::vec3& p) const;
  bool intersects(const Bounds& other) const;
  void encapsulate(const glm::vec3& p);
  // The box around this one after `m` (rotation included), so it stays axis-aligned.
  Bounds transformed(const glm::mat4& m) const;
};

class Frustum {
 public:
  // The planes of a combined projection * view matrix whose clip depth runs -1..1.
  explicit Frustum(const glm::mat4& viewProjection);
  bool intersects(const Bounds& box) const;
  bool contains(const glm::vec3& p) const;

 private:
  std::array<glm::vec4, 6> planes_;  // xyz inward normal, w distance
};

}  // namespace ink
