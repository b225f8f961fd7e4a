#pragma once
// A navigation mesh ready for queries (Detour behind a pimpl). Every query works in buffers made once with the mesh,
// so none allocates. Not thread-safe: one query runs at a time, on the main thread like the rest of the game.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include <glm/vec3.hpp>

namespace ink {

namespace nav {
struct MeshImpl;
}

class NavMesh {
 public:
  // Corridors longer than this many polygons are cut short (a partial path towards the end).
  static constexpr int kMaxPathPolygons = 512;

  ~NavMesh();
  // A mesh over a copy of baked tile data; null, with `error` set when given, if Detour rejects the data.
  static std::unique_ptr<NavMesh> create(std::span<const uint8_t> tile, std::string* error = nullptr);

  int polygonCount() const;
  // How far round a point queries look for the mesh: to each side, and up and down (a capsule's centre stands
  // about its half height above the floor).
  glm::vec3 searchExtents{1.0f, 2.0f, 1.0f};

  // The nearest point on the mesh within the search extents of `point`.
  std::optional<glm::vec3> nearestPoint(const glm::vec3& point);

  struct Path {
    int corners = 0;        // written to the output, the end point last when complete
    bool complete = false;  // false: `to` is off the mesh or cannot be reached (the corners lead as near as can be)
  };
  // The corners of the shortest path from `from` to `to`, as many as fit in `out`.
  Path findPath(const glm::vec3& from, const glm::vec3& to, std::span<glm::vec3> out);
  // Whether a straight walk along the surface from `from` reaches `to`: no wall, gap or steep step between.
  bool walkable(const glm::vec3& from, const glm::vec3& to);

  nav::MeshImpl& impl() { return *impl_; }

 private:
  NavMesh();
  std::unique_ptr<nav::MeshImpl> impl_;
};

}  // namespace ink
