#pragma once
// The triangles of a static mesh filed in a uniform grid over the mesh's two widest axes, for rays: a ray visits
// only the cells it crosses, nearest first, skips cells whose height span it passes over, and stops at the first
// cell beyond its nearest hit. Bullet's tree walk of the same mesh visits many more nodes per ray.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/internal/cell_walk.hpp"

class btStridingMeshInterface;

namespace ink::physics {

class TriangleGrid {
 public:
  struct Triangle {
    glm::vec3 a, ab, ac;  // a corner and the edges from it
  };
  struct Hit {
    float fraction = 1.0f;
    glm::vec3 normal{0.0f};  // unit, facing the ray's start
    int triangle = -1;
  };

  explicit TriangleGrid(std::vector<Triangle> triangles);
  // The triangles of a Bullet mesh, in the mesh's own frame; null when it has none.
  static std::unique_ptr<TriangleGrid> fromMesh(const btStridingMeshInterface& mesh);

  // The nearest triangle the segment from→to (mesh frame) crosses at a fraction in (after, before).
  bool cast(const glm::vec3& from, const glm::vec3& to, float after, float before, Hit& hit) const;

 private:
  glm::vec2 flat(const glm::vec3& p) const { return {p[u_] - origin_.x, p[v_] - origin_.y}; }
  void testCell(int cell, const glm::vec3& from, const glm::vec3& d, float after, Hit& hit) const;

  std::vector<Triangle> triangles_;
  int u_ = 0, v_ = 2, up_ = 1;  // grid axes and the axis across them
  glm::vec3 lo_{0.0f}, hi_{0.0f};  // bounds of all triangles, with a little slack
  glm::vec2 origin_{0.0f};
  float size_ = 1.0f;
  CellRect cells_;
  std::vector<uint32_t> first_;  // cell i holds items_[first_[i], first_[i + 1])
  std::vector<uint32_t> items_;
  std::vector<glm::vec2> span_;  // each cell's extent along the up axis
};

}  // namespace ink::physics
