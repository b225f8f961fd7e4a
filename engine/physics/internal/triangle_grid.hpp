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
  };

  explicit TriangleGrid(std::vector<Triangle> triangles);
  // The triangles of a Bullet mesh, in the mesh's own frame; null when it has none.
  static std::unique_ptr<TriangleGrid> fromMesh(const btStridingMeshInterface& mesh);

  // The nearest triangle the segment from→to (mesh frame) crosses at a fraction in (after, before), searching the
  // cells from fraction `begin` on.
  bool cast(const glm::vec3& from, const glm::vec3& to, float after, float begin, float before, Hit& hit) const;

 private:
  glm::vec2 flat(const glm::vec3& p) const { return {p[u_] - origin_.x, p[v_] - origin_.y}; }
  // Triangles filed in cell i are filed_[cells_[i].first, cells_[i + 1].first), copied there so a cell reads one
  // run of memory; low and high are their extent along the up axis.
  struct Cell {
    uint32_t first;
    float low, high;
  };
  const Triangle* testCell(const Cell& cell, const glm::vec3& from, const glm::vec3& d, float after, float& nearest) const;

  int u_ = 0, v_ = 2, up_ = 1;  // grid axes and the axis across them
  glm::vec3 lo_{0.0f}, hi_{0.0f};  // bounds of all triangles, with a little slack
  glm::vec2 origin_{0.0f};
  float size_ = 1.0f;
  CellRect rect_;
  std::vector<Cell> cells_;  // row by row, and one past the last
  std::vector<Triangle> filed_;
};

}  // namespace ink::physics
