#include "engine/physics/internal/query_grid.hpp"

#include <algorithm>
#include <cmath>

#include "engine/physics/internal/world_impl.hpp"

namespace ink::physics {
namespace {

constexpr int kLargeCells = 16;  // bodies spanning more cells than this on an axis go to the large list

int cellOf(float v) { return int(std::floor(v / QueryGrid::kCellSize)); }

}  // namespace

void QueryGrid::place(Body& body, const glm::vec3& lo, const glm::vec3& hi) {
  Range r;
  if (!std::isfinite(lo.x) || !std::isfinite(lo.z) || !std::isfinite(hi.x) || !std::isfinite(hi.z)) {
    r.large = true;
  } else {
    r.x0 = cellOf(lo.x);
    r.z0 = cellOf(lo.z);
    r.x1 = cellOf(hi.x);
    r.z1 = cellOf(hi.z);
    r.large = r.x1 - r.x0 > kLargeCells || r.z1 - r.z0 > kLargeCells;
  }
  const Entry entry{lo, hi, &body};
  auto [it, added] = ranges_.try_emplace(&body, r);
  if (!added && it->second == r) {  // same cells: refresh the bounds kept there
    auto refresh = [&](std::vector<Entry>& list) {
      for (Entry& e : list)
        if (e.body == &body) e = entry;
    };
    if (r.large) return refresh(large_);
    for (int x = r.x0; x <= r.x1; ++x)
      for (int z = r.z0; z <= r.z1; ++z) refresh(cells_[key(x, z)]);
    return;
  }
  if (!added) {
    unfile(body, it->second);
    it->second = r;
  }
  if (r.large) {
    large_.push_back(entry);
    return;
  }
  if (occupied_.x1 < occupied_.x0) {
    occupied_ = r;
  } else {
    occupied_.x0 = std::min(occupied_.x0, r.x0);
    occupied_.z0 = std::min(occupied_.z0, r.z0);
    occupied_.x1 = std::max(occupied_.x1, r.x1);
    occupied_.z1 = std::max(occupied_.z1, r.z1);
  }
  for (int x = r.x0; x <= r.x1; ++x)
    for (int z = r.z0; z <= r.z1; ++z) cells_[key(x, z)].push_back(entry);
}

void QueryGrid::remove(Body& body) {
  auto it = ranges_.find(&body);
  if (it == ranges_.end()) return;
  unfile(body, it->second);
  ranges_.erase(it);
}

void QueryGrid::drop(std::vector<Entry>& list, const Body& body) {
  auto at = std::find_if(list.begin(), list.end(), [&](const Entry& e) { return e.body == &body; });
  if (at == list.end()) return;
  *at = list.back();
  list.pop_back();
}

void QueryGrid::unfile(Body& body, const Range& r) {
  if (r.large) return drop(large_, body);
  for (int x = r.x0; x <= r.x1; ++x)
    for (int z = r.z0; z <= r.z1; ++z)
      if (auto c = cells_.find(key(x, z)); c != cells_.end()) {
        drop(c->second, body);
        if (c->second.empty()) cells_.erase(c);
      }
}

void QueryGrid::walk(const glm::vec3& from, const glm::vec3& to, TestFn test, void* context) {
  if (++stamp_ == 0) {
    for (auto& [b, r] : ranges_) const_cast<Body*>(b)->queryStamp = 0;
    stamp_ = 1;
  }
  const glm::vec3 delta = to - from;
  glm::vec3 inverse;
  for (int i = 0; i < 3; ++i) inverse[i] = std::abs(delta[i]) > 1e-12f ? 1.0f / delta[i] : INFINITY;
  float nearest = 1.0f;
  // Whether the segment meets the bounds before `nearest` (or starts inside them).
  auto reaches = [&](const Entry& e) {
    float t0 = 0.0f, t1 = nearest;
    for (int i = 0; i < 3; ++i) {
      if (std::isinf(inverse[i])) {
        if (from[i] < e.lo[i] || from[i] > e.hi[i]) return false;
        continue;
      }
      float a = (e.lo[i] - from[i]) * inverse[i], b = (e.hi[i] - from[i]) * inverse[i];
      if (a > b) std::swap(a, b);
      t0 = std::max(t0, a);
      t1 = std::min(t1, b);
      if (t0 > t1) return false;
    }
    return true;
  };
  for (size_t i = 0; i < large_.size(); ++i)
    if (reaches(large_[i])) nearest = test(context, *large_[i].body);
  // Clip the segment to the occupied cells, then visit the cells along it in order (a 2D digital differential
  // analyser over x and z).
  const float dx = delta.x, dz = delta.z;
  if (occupied_.x1 < occupied_.x0) return;
  float t0 = 0.0f, t1 = 1.0f;
  auto clip = [&](float p, float d, int lo, int hi) {
    const float a = float(lo) * kCellSize, b = float(hi + 1) * kCellSize;
    if (std::abs(d) < 1e-12f) return p >= a && p <= b;
    float ta = (a - p) / d, tb = (b - p) / d;
    if (ta > tb) std::swap(ta, tb);
    t0 = std::max(t0, ta);
    t1 = std::min(t1, tb);
    return t0 <= t1;
  };
  if (!clip(from.x, dx, occupied_.x0, occupied_.x1) || !clip(from.z, dz, occupied_.z0, occupied_.z1)) return;
  const glm::vec3 start = from + (to - from) * t0, end = from + (to - from) * t1;
  auto cellX = [&](float x) { return std::clamp(cellOf(x), occupied_.x0, occupied_.x1); };
  auto cellZ = [&](float z) { return std::clamp(cellOf(z), occupied_.z0, occupied_.z1); };
  int cx = cellX(start.x), cz = cellZ(start.z);
  const int endX = cellX(end.x), endZ = cellZ(end.z);
  const int stepX = dx > 0 ? 1 : -1, stepZ = dz > 0 ? 1 : -1;
  auto firstCrossing = [](float p, float d, int cell, int step) {
    if (std::abs(d) < 1e-12f) return INFINITY;
    const float edge = (step > 0 ? float(cell + 1) : float(cell)) * kCellSize;
    return (edge - p) / d;
  };
  float tx = firstCrossing(from.x, dx, cx, stepX), tz = firstCrossing(from.z, dz, cz, stepZ);
  const float ddx = std::abs(dx) < 1e-12f ? INFINITY : kCellSize / std::abs(dx);
  const float ddz = std::abs(dz) < 1e-12f ? INFINITY : kCellSize / std::abs(dz);
  float entry = t0;
  for (int guard = 0; guard < 100000; ++guard) {
    if (entry > nearest) return;
    if (auto c = cells_.find(key(cx, cz)); c != cells_.end()) {
      std::vector<Entry>& list = c->second;
      for (size_t i = 0; i < list.size(); ++i) {
        if (!reaches(list[i])) continue;
        Body& body = *list[i].body;
        if (body.queryStamp == stamp_) continue;
        body.queryStamp = stamp_;
        nearest = test(context, body);
      }
    }
    if (cx == endX && cz == endZ) return;
    if (tx < tz) {
      entry = tx;
      tx += ddx;
      cx += stepX;
    } else {
      entry = tz;
      tz += ddz;
      cz += stepZ;
    }
    if (entry > t1) return;
  }
}

}  // namespace ink::physics
