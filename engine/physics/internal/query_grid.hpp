#pragma once
// A uniform grid over the ground plane (x, z) of every body's bounds, for rays: Bullet's broadphase tree walks far
// more nodes than a ray needs, while the grid visits only the cells the ray crosses, nearest first, and stops at the
// first cell beyond the nearest hit. Bodies spanning many cells (ground meshes) are kept in a short list instead.
// Cells live in a fixed square array that wraps around (cell x and x + kWrap share a slot): no hashing per cell,
// and the bounds kept with each entry reject the bodies of the other cells sharing a slot.
#include <cstdint>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/physics/internal/cell_walk.hpp"

namespace ink::physics {

struct Body;

class QueryGrid {
 public:
  static constexpr float kCellSize = 4.0f;

  // Adds or re-files a body by its current bounds.
  void place(Body& body, const glm::vec3& lo, const glm::vec3& hi);
  void remove(Body& body);

  // Calls `test(body, begin, end)` once for each body whose bounds the segment crosses before the nearest hit so far,
  // cell by cell along the segment; `test` returns the nearest hit fraction so far (1 when none), and the walk stops
  // once the next cell starts beyond it. Large bodies are tested when the walk first reaches a cell where the segment
  // is in their bounds, from there on ([begin, end]): a mesh under the whole level is not searched at all when a body
  // nearer on the segment is hit first. Other bodies get the whole segment.
  template <class Test>
  void walk(const glm::vec3& from, const glm::vec3& to, Test&& test) {
    using T = std::remove_reference_t<Test>;
    walk(from, to, [](void* t, Body& b, float begin, float end) -> float {
      return (*static_cast<T*>(t))(b, begin, end);
    }, &test);
  }

 private:
  using TestFn = float (*)(void*, Body&, float, float);  // no std::function: a ray must not allocate
  void walk(const glm::vec3& from, const glm::vec3& to, TestFn test, void* context);

  static constexpr int kWrap = 128;  // slots per axis: 512 m before cells share a slot
  struct Range {
    CellRect cells;
    bool large = false;
    bool operator==(const Range&) const = default;
  };
  // Bounds are kept beside each body in the cells, so most candidates are rejected without touching the body.
  struct Entry {
    glm::vec3 lo, hi;
    Body* body;
  };
  std::vector<Entry>& slot(int x, int z) { return cells_[size_t(z & (kWrap - 1)) * kWrap + size_t(x & (kWrap - 1))]; }
  static void drop(std::vector<Entry>& list, const Body& body);
  void unfile(Body& body, const Range& r);

  std::vector<std::vector<Entry>> cells_;  // kWrap * kWrap slots once a body is filed
  std::vector<Entry> large_;
  std::unordered_map<const Body*, Range> ranges_;
  CellRect occupied_;  // cells ever used (grows only): rays are clipped to it
  uint16_t stamp_ = 0;  // bodies' visit marks are as narrow, to keep a body's ray data in one cache line
};

}  // namespace ink::physics
