#include "engine/physics/internal/triangle_grid.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include <BulletCollision/CollisionShapes/btStridingMeshInterface.h>
#include <BulletCollision/CollisionShapes/btTriangleCallback.h>
#include <glm/geometric.hpp>

namespace ink::physics {
namespace {

constexpr float kTrianglesPerCell = 2.0f;  // aimed at; measured fastest for ground-like meshes
constexpr int kMaxCellsPerAxis = 1024;
// Crossings this far outside an edge (as a fraction of the triangle) still count, so rays meeting a seam between
// two triangles do not slip through it; Bullet's own ray test allows the same.
constexpr float kEdge = 1e-4f;

bool finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

std::unique_ptr<TriangleGrid> TriangleGrid::fromMesh(const btStridingMeshInterface& mesh) {
  struct Collect : btInternalTriangleIndexCallback {
    std::vector<Triangle> triangles;
    void internalProcessTriangleIndex(btVector3* t, int, int) override {
      const glm::vec3 a(t[0].x(), t[0].y(), t[0].z()), b(t[1].x(), t[1].y(), t[1].z()), c(t[2].x(), t[2].y(), t[2].z());
      triangles.push_back({a, b - a, c - a});
    }
  } collect;
  const btVector3 huge(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
  mesh.InternalProcessAllTriangles(&collect, -huge, huge);
  if (collect.triangles.empty()) return nullptr;
  return std::make_unique<TriangleGrid>(std::move(collect.triangles));
}

TriangleGrid::TriangleGrid(std::vector<Triangle> triangles) {
  // Triangles that cannot be hit (no area, or not finite) are left out.
  std::erase_if(triangles, [](const Triangle& t) {
    const glm::vec3 n = glm::cross(t.ab, t.ac);
    return !finite(t.a) || !finite(t.ab) || !finite(t.ac) || glm::dot(n, n) == 0.0f;
  });
  if (triangles.empty()) return;
  glm::vec3 lo(INFINITY), hi(-INFINITY);
  for (const Triangle& t : triangles)
    for (const glm::vec3& p : {t.a, t.a + t.ab, t.a + t.ac}) {
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
  const glm::vec3 extent = hi - lo;
  up_ = extent.x < extent.y ? (extent.x < extent.z ? 0 : 2) : (extent.y < extent.z ? 1 : 2);
  u_ = up_ == 0 ? 1 : 0;
  v_ = up_ == 2 ? 1 : 2;
  origin_ = {lo[u_], lo[v_]};
  const float wide = std::max(extent[u_], extent[v_]);
  const float area = std::max(extent[u_], wide * 1e-3f) * std::max(extent[v_], wide * 1e-3f);
  size_ = std::max({std::sqrt(area * kTrianglesPerCell / float(triangles.size())), wide / (kMaxCellsPerAxis - 1), 1e-4f});
  // The last cell ends at or past the far edge; crossings right on that edge are clamped into it.
  const int nx = std::clamp(int(std::ceil(extent[u_] / size_)), 1, kMaxCellsPerAxis);
  const int nz = std::clamp(int(std::ceil(extent[v_] / size_)), 1, kMaxCellsPerAxis);
  rect_ = {0, 0, nx - 1, nz - 1};
  // A triangle goes in the cells its bounds overlap; bounds ending on a cell edge stop short of the next cell (a
  // crossing exactly on that edge is met in the cell before it, or on the neighbouring triangle).
  auto rectOf = [&](const Triangle& t) {
    const glm::vec2 a = flat(t.a), b = flat(t.a + t.ab), c = flat(t.a + t.ac);
    const glm::vec2 l = glm::min(a, glm::min(b, c)), h = glm::max(a, glm::max(b, c));
    auto first = [&](float x, int n) { return std::clamp(int(std::floor(x / size_)), 0, n - 1); };
    auto last = [&](float x, float start, int n) {
      return std::clamp(int(std::ceil(x / size_)) - 1, first(start, n), n - 1);
    };
    return CellRect{first(l.x, nx), first(l.y, nz), last(h.x, l.x, nx), last(h.y, l.y, nz)};
  };
  const size_t count = size_t(nx) * nz;
  cells_.assign(count + 1, Cell{0, INFINITY, -INFINITY});
  for (const Triangle& t : triangles) {
    const CellRect r = rectOf(t);
    const float low = std::min({t.a[up_], t.a[up_] + t.ab[up_], t.a[up_] + t.ac[up_]});
    const float high = std::max({t.a[up_], t.a[up_] + t.ab[up_], t.a[up_] + t.ac[up_]});
    for (int z = r.z0; z <= r.z1; ++z)
      for (int x = r.x0; x <= r.x1; ++x) {
        Cell& cell = cells_[size_t(z) * nx + x];
        ++cell.first;  // a count until the sums below
        cell.low = std::min(cell.low, low);
        cell.high = std::max(cell.high, high);
      }
  }
  uint32_t total = 0;
  for (Cell& cell : cells_) total += std::exchange(cell.first, total);
  filed_.resize(total);
  std::vector<uint32_t> fill(count);
  for (size_t i = 0; i < count; ++i) fill[i] = cells_[i].first;
  for (const Triangle& t : triangles) {
    const CellRect r = rectOf(t);
    for (int z = r.z0; z <= r.z1; ++z)
      for (int x = r.x0; x <= r.x1; ++x) filed_[fill[size_t(z) * nx + x]++] = t;
  }
  // Heights are compared with a little slack: a crossing just outside an edge counts.
  const float slack = 1e-4f * (wide + extent[up_]);
  for (Cell& cell : cells_) {
    cell.low -= slack;
    cell.high += slack;
  }
  lo_ = lo - glm::vec3(slack);
  hi_ = hi + glm::vec3(slack);
}

const TriangleGrid::Triangle* TriangleGrid::testCell(const Cell& cell, const glm::vec3& from, const glm::vec3& d,
                                                     float after, float& nearest) const {
  const Triangle* found = nullptr;
  for (const Triangle *t = filed_.data() + cell.first, *end = filed_.data() + (&cell + 1)->first; t < end; ++t) {
    const glm::vec3 p = glm::cross(d, t->ac);
    const float det = glm::dot(t->ab, p);
    if (det == 0.0f) continue;  // parallel to the plane
    const float inv = 1.0f / det;
    const glm::vec3 s = from - t->a;
    const float u = glm::dot(s, p) * inv;
    if (u < -kEdge || u > 1.0f + kEdge) continue;
    const glm::vec3 q = glm::cross(s, t->ab);
    const float v = glm::dot(d, q) * inv;
    if (v < -kEdge || u + v > 1.0f + kEdge) continue;
    const float f = glm::dot(t->ac, q) * inv;
    if (f <= after || f >= nearest) continue;
    nearest = f;
    found = t;
  }
  return found;
}

bool TriangleGrid::cast(const glm::vec3& from, const glm::vec3& to, float after, float begin, float before,
                        Hit& hit) const {
  if (filed_.empty()) return false;
  const glm::vec3 d = to - from;
  // Only the part of the segment inside the mesh's bounds is walked: a ray passing high over a ground mesh crosses
  // many cells without meeting any triangle.
  float t0 = begin, t1 = before;
  for (int i = 0; i < 3; ++i) {
    if (d[i] == 0.0f) {
      if (from[i] < lo_[i] || from[i] > hi_[i]) return false;
      continue;
    }
    float a = (lo_[i] - from[i]) / d[i], b = (hi_[i] - from[i]) / d[i];
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
    if (t0 > t1) return false;
  }
  const glm::vec3 start = from + d * t0, part = d * (t1 - t0);
  const int nx = rect_.x1 + 1;
  float nearest = before;
  const Triangle* best = nullptr;
  walkCells(flat(start), {part[u_], part[v_]}, size_, rect_, [&](int x, int z, float enter, float exit) {
    enter = t0 + enter * (t1 - t0);
    exit = t0 + exit * (t1 - t0);
    if (enter >= nearest) return false;
    const Cell& cell = cells_[size_t(z) * nx + x];
    const float a = from[up_] + d[up_] * enter, b = from[up_] + d[up_] * exit;
    if (std::max(a, b) < cell.low || std::min(a, b) > cell.high) return true;
    if (const Triangle* t = testCell(cell, from, d, after, nearest)) best = t;
    return nearest > exit;  // a crossing in a later cell would lie beyond this one
  });
  if (!best) return false;
  hit.fraction = nearest;
  hit.normal = glm::normalize(glm::cross(best->ab, best->ac));
  if (glm::dot(hit.normal, d) > 0.0f) hit.normal = -hit.normal;
  return true;
}

}  // namespace ink::physics
