#include "engine/physics/internal/query_grid.hpp"

#include <algorithm>
#include <cmath>

#include "engine/physics/internal/world_impl.hpp"

namespace ink::physics {
namespace {

constexpr int kLargeCells = 16;  // bodies spanning more cells than this on an axis go to the large list
static_assert(kLargeCells < 128, "a body's cells must not share a slot");

int cellOf(float v) { return int(std::floor(v / QueryGrid::kCellSize)); }

}  // namespace

void QueryGrid::place(Body& body, const glm::vec3& lo, const glm::vec3& hi) {
  Range r;
  if (!std::isfinite(lo.x) || !std::isfinite(lo.z) || !std::isfinite(hi.x) || !std::isfinite(hi.z)) {
    r.large = true;
  } else {
    r.cells = {cellOf(lo.x), cellOf(lo.z), cellOf(hi.x), cellOf(hi.z)};
    r.large = r.cells.x1 - r.cells.x0 > kLargeCells || r.cells.z1 - r.cells.z0 > kLargeCells;
  }
  const Entry entry{lo, hi, &body};
  auto [it, added] = ranges_.try_emplace(&body, r);
  if (!added && it->second == r) {  // same cells: refresh the bounds kept there
    auto refresh = [&](std::vector<Entry>& list) {
      for (Entry& e : list)
        if (e.body == &body) e = entry;
    };
    if (r.large) return refresh(large_);
    for (int x = r.cells.x0; x <= r.cells.x1; ++x)
      for (int z = r.cells.z0; z <= r.cells.z1; ++z) refresh(slot(x, z));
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
  if (occupied_.empty()) {
    occupied_ = r.cells;
  } else {
    occupied_.x0 = std::min(occupied_.x0, r.cells.x0);
    occupied_.z0 = std::min(occupied_.z0, r.cells.z0);
    occupied_.x1 = std::max(occupied_.x1, r.cells.x1);
    occupied_.z1 = std::max(occupied_.z1, r.cells.z1);
  }
  if (cells_.empty()) cells_.resize(size_t(kWrap) * kWrap);
  for (int x = r.cells.x0; x <= r.cells.x1; ++x)
    for (int z = r.cells.z0; z <= r.cells.z1; ++z) slot(x, z).push_back(entry);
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
  for (int x = r.cells.x0; x <= r.cells.x1; ++x)
    for (int z = r.cells.z0; z <= r.cells.z1; ++z) drop(slot(x, z), body);
}

void QueryGrid::walk(const glm::vec3& from, const glm::vec3& to, TestFn test, void* context) {
  if (++stamp_ == 0) {
    for (auto& [b, r] : ranges_) const_cast<Body*>(b)->queryStamp = 0;
    stamp_ = 1;
  }
  const glm::vec3 delta = to - from;
  // Slab tests without early exits: the CPU keeps fetching the next entries while it waits for this one. An axis the
  // segment does not move along (rays straight down, mostly) only asks whether the start lies in the slab.
  glm::vec3 inverse;
  bool flat[3], anyFlat = false;
  for (int i = 0; i < 3; ++i) {
    flat[i] = std::abs(delta[i]) <= 1e-12f;
    anyFlat |= flat[i];
    inverse[i] = flat[i] ? 0.0f : 1.0f / delta[i];
  }
  float nearest = 1.0f;
  // Whether the part [begin, end] of the segment meets the bounds.
  auto meets = [&](const Entry& e, float begin, float end) {
    const glm::vec3 a = (e.lo - from) * inverse, b = (e.hi - from) * inverse;
    glm::vec3 enter = glm::min(a, b), exit = glm::max(a, b);
    if (anyFlat)
      for (int i = 0; i < 3; ++i) {
        if (!flat[i]) continue;
        if (from[i] < e.lo[i] || from[i] > e.hi[i]) return false;
        enter[i] = begin;
        exit[i] = end;
      }
    return std::max({begin, enter.x, enter.y, enter.z}) <= std::min({end, exit.x, exit.y, exit.z});
  };
  // Whether the segment meets the bounds before `nearest` (or starts inside them).
  auto reaches = [&](const Entry& e) { return meets(e, 0.0f, nearest); };
  // The part [0, covered] of the segment has been offered to the large bodies: each is tested once, from where the
  // walk first finds the segment in its bounds on.
  float covered = 0.0f;
  auto testLarge = [&](float upTo) {
    upTo = std::min(upTo, nearest);
    for (const Entry& e : large_) {
      Body& body = *e.body;
      if (body.queryStamp == stamp_ || !meets(e, covered, upTo)) continue;
      body.queryStamp = stamp_;
      nearest = test(context, body, covered, 1.0f);
    }
    covered = upTo;
  };
  walkCells({from.x, from.z}, {delta.x, delta.z}, kCellSize, occupied_, [&](int x, int z, float enter, float exit) {
    if (enter > nearest) return false;
    testLarge(exit);
    for (const Entry& e : slot(x, z)) {
      if (!reaches(e)) continue;
      Body& body = *e.body;
      if (body.queryStamp == stamp_) continue;
      body.queryStamp = stamp_;
      nearest = test(context, body, 0.0f, 1.0f);
    }
    return true;
  });
  testLarge(1.0f);  // what lies past the filed cells, or all of it when the segment meets none
}

}  // namespace ink::physics
