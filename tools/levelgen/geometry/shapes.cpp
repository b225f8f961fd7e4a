/*
 * Does the interval arithmetic behind rectangles and boxes, with one shared tolerance so that
 * edges differing only by float rounding count as equal. Subtracting rectangles comes down to
 * subtracting ranges, one slice at a time. The pairwise join is the step that mergeBoxes repeats
 * until nothing changes. Results depend on the arguments alone; no state is kept between calls.
 */
#include "tools/levelgen/geometry/shapes.hpp"

#include <algorithm>
#include <cmath>

namespace levelgen {

namespace {
constexpr float kEps = 1e-4f;
bool same(float a, float b) { return std::fabs(a - b) < kEps; }
}  // namespace

bool Box::operator==(const Box& o) const {
  for (int i = 0; i < 3; ++i)
    if (!same(min[i], o.min[i]) || !same(max[i], o.max[i])) return false;
  return true;
}

// At margin 0, ranges that only touch do not overlap: for 0..2 and 2..4 the test 2 < 2 fails.
bool overlaps(const Range& a, const Range& b, float margin) { return a.min < b.max - margin && b.min < a.max - margin; }
bool overlaps(const Rect& a, const Rect& b, float margin) { return overlaps(a.x, b.x, margin) && overlaps(a.z, b.z, margin); }
// Disjoint ranges give a min above the max, so check the result before using it as a length.
Range intersect(const Range& a, const Range& b) { return {std::max(a.min, b.min), std::min(a.max, b.max)}; }

std::vector<Range> subtract(const Range& whole, std::vector<Range> holes) {
  std::sort(holes.begin(), holes.end(), [](const Range& a, const Range& b) { return a.min < b.min; });
  std::vector<Range> out;
  // Everything below `at` is settled, which is why the holes must be sorted. For 0..10 with holes
  // 2..4 and 3..6 it emits 0..2, moves to 4, then to 6, and ends with 6..10.
  float at = whole.min;
  for (const Range& h : holes) {
    if (h.max <= at || h.min >= whole.max) continue;
    if (h.min > at + kEps) out.push_back({at, std::min(h.min, whole.max)});
    at = std::max(at, h.max);
  }
  if (whole.max > at + kEps) out.push_back({at, whole.max});
  return out;
}

std::vector<Rect> subtract(const Rect& whole, const std::vector<Rect>& holes) {
  // Slice along x at every hole edge, subtract the holes' z ranges in each slice, then join slices that match.
  std::vector<float> cuts{whole.x.min, whole.x.max};
  for (const Rect& h : holes)
    for (float c : {h.x.min, h.x.max})
      if (c > whole.x.min && c < whole.x.max) cuts.push_back(c);
  std::sort(cuts.begin(), cuts.end());
  cuts.erase(std::unique(cuts.begin(), cuts.end(), same), cuts.end());
  std::vector<Rect> out;
  for (size_t i = 0; i + 1 < cuts.size(); ++i) {
    const Range slice{cuts[i], cuts[i + 1]};
    std::vector<Range> zHoles;
    for (const Rect& h : holes)
      if (overlaps(h.x, slice)) zHoles.push_back(h.z);
    for (const Range& z : subtract(whole.z, zHoles)) {
      // Extends a piece that ends where this slice starts and has the same z range. Holes at x
      // 2..4 and 4..6 with equal z ranges thus leave one piece over x 2..6, not two.
      auto joined = std::find_if(out.begin(), out.end(), [&](const Rect& r) {
        return same(r.x.max, slice.min) && same(r.z.min, z.min) && same(r.z.max, z.max);
      });
      if (joined != out.end()) joined->x.max = slice.max;
      else out.push_back({slice, z});
    }
  }
  return out;
}

std::vector<Range> split(const Range& r, float maxSize) {
  // The tolerance stops rounding from adding a piece: 8.0001 split by 4 gives 2 parts, not 3. An
  // empty range still gives one.
  const int n = std::max(1, int(std::ceil(r.size() / maxSize - kEps)));
  std::vector<Range> out;
  for (int i = 0; i < n; ++i) out.push_back({r.min + r.size() * float(i) / float(n), r.min + r.size() * float(i + 1) / float(n)});
  out.back().max = r.max;
  return out;
}

bool joinBoxes(Box& a, const Box& b) {
  for (int axis = 0; axis < 3; ++axis) {
    bool matches = true;
    for (int k = 0; k < 3; ++k)
      if (k != axis && (!same(a.min[k], b.min[k]) || !same(a.max[k], b.max[k]))) matches = false;
    if (!matches) continue;
    if (a.min[axis] <= b.max[axis] + kEps && b.min[axis] <= a.max[axis] + kEps) {  // they touch or overlap
      a.min[axis] = std::min(a.min[axis], b.min[axis]);
      a.max[axis] = std::max(a.max[axis], b.max[axis]);
      return true;
    }
  }
  return false;
}

// Narrows the fraction span 0..1 to the part inside the box on each axis in turn; an empty span is
// a miss. Going from x 0 to 10 into a box at x 2..4 gives 0.2, and a start inside the box gives 0.
float segmentHit(const glm::vec3& a, const glm::vec3& b, const Box& box) {
  float t0 = 0, t1 = 1;
  for (int i = 0; i < 3; ++i) {
    const float d = b[i] - a[i];
    // Parallel to this pair of faces: dividing by d would blow up, so the start alone decides.
    if (std::fabs(d) < 1e-9f) {
      if (a[i] < box.min[i] || a[i] > box.max[i]) return -1;
      continue;
    }
    float lo = (box.min[i] - a[i]) / d, hi = (box.max[i] - a[i]) / d;
    if (lo > hi) std::swap(lo, hi);
    t0 = std::max(t0, lo);
    t1 = std::min(t1, hi);
    if (t0 > t1) return -1;
  }
  return t0;
}

}  // namespace levelgen
