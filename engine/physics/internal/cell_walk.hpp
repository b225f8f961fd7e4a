#pragma once
// Visiting the cells of a uniform 2D grid that a segment crosses, in order along it (a digital differential
// analyser), shared by the body grid and the triangle grids of meshes.
#include <algorithm>
#include <cmath>

#include <glm/vec2.hpp>

namespace ink::physics {

// An inclusive block of cells; cell (x, z) spans [x, x + 1) * size on each axis.
struct CellRect {
  int x0 = 0, z0 = 0, x1 = -1, z1 = -1;
  bool empty() const { return x1 < x0 || z1 < z0; }
  bool operator==(const CellRect&) const = default;
};

// Calls `visit(x, z, enter, exit)` for each cell of `cells` that the segment p + t d, t in [0, 1], crosses, nearest
// first, with the segment parameters where it enters and leaves that cell; `visit` returns false to stop.
template <class Visit>
void walkCells(glm::vec2 p, glm::vec2 d, float size, const CellRect& cells, Visit&& visit) {
  if (cells.empty()) return;
  constexpr float kTiny = 1e-12f;
  float t0 = 0.0f, t1 = 1.0f;
  auto clip = [&](float from, float delta, int lo, int hi) {
    const float a = float(lo) * size, b = float(hi + 1) * size;
    if (std::abs(delta) < kTiny) return from >= a && from <= b;
    float ta = (a - from) / delta, tb = (b - from) / delta;
    if (ta > tb) std::swap(ta, tb);
    t0 = std::max(t0, ta);
    t1 = std::min(t1, tb);
    return t0 <= t1;
  };
  if (!clip(p.x, d.x, cells.x0, cells.x1) || !clip(p.y, d.y, cells.z0, cells.z1)) return;
  auto cellX = [&](float t) { return std::clamp(int(std::floor((p.x + d.x * t) / size)), cells.x0, cells.x1); };
  auto cellZ = [&](float t) { return std::clamp(int(std::floor((p.y + d.y * t) / size)), cells.z0, cells.z1); };
  int cx = cellX(t0), cz = cellZ(t0);
  const int endX = cellX(t1), endZ = cellZ(t1);
  const int stepX = d.x > 0 ? 1 : -1, stepZ = d.y > 0 ? 1 : -1;
  auto crossing = [&](float from, float delta, int cell, int step) {
    if (std::abs(delta) < kTiny) return INFINITY;
    return (float(step > 0 ? cell + 1 : cell) * size - from) / delta;
  };
  float tx = crossing(p.x, d.x, cx, stepX), tz = crossing(p.y, d.y, cz, stepZ);
  const float ddx = std::abs(d.x) < kTiny ? INFINITY : size / std::abs(d.x);
  const float ddz = std::abs(d.y) < kTiny ? INFINITY : size / std::abs(d.y);
  float enter = t0;
  const int cellsOnPath = std::abs(endX - cx) + std::abs(endZ - cz) + 1;
  for (int i = 0; i < cellsOnPath; ++i) {
    const float exit = std::min({tx, tz, t1});
    if (!visit(cx, cz, enter, exit)) return;
    if (cx == endX && cz == endZ) return;
    if (tx < tz) {
      enter = tx;
      tx += ddx;
      cx += stepX;
    } else {
      enter = tz;
      tz += ddz;
      cz += stepZ;
    }
    if (enter > t1 || cx < cells.x0 || cx > cells.x1 || cz < cells.z0 || cz > cells.z1) return;
  }
}

}  // namespace ink::physics
