/*
 * Tests points and boxes against axis-aligned boxes and the planes of a view frustum. Touching a
 * face counts as inside in all of these tests.
 */
#include "engine/render/bounds.hpp"

#include <cmath>

#include <glm/geometric.hpp>

namespace ink {

bool Bounds::contains(const glm::vec3& p) const {
  const glm::vec3 d = glm::abs(p - center);
  return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
}

bool Bounds::intersects(const Bounds& o) const {
  const glm::vec3 d = glm::abs(o.center - center), r = extents + o.extents;
  return d.x <= r.x && d.y <= r.y && d.z <= r.z;
}

void Bounds::encapsulate(const glm::vec3& p) {
  // A default Bounds is a point at the origin, so adding (4, 0, 0) gives centre 2 and extent 2 on
  // x.
  const glm::vec3 lo = glm::min(min(), p), hi = glm::max(max(), p);
  *this = fromMinMax(lo, hi);
}

Bounds Bounds::transformed(const glm::mat4& m) const {
  // Arvo's method: the new extents are the absolute rotation-scale applied to the old ones.
  Bounds out;
  // Dropping w assumes an affine matrix.
  out.center = glm::vec3(m * glm::vec4(center, 1.0f));
  for (int row = 0; row < 3; ++row)
    out.extents[row] = std::abs(m[0][row]) * extents.x + std::abs(m[1][row]) * extents.y + std::abs(m[2][row]) * extents.z;
  return out;
}

Frustum::Frustum(const glm::mat4& m) {
  auto row = [&](int r) { return glm::vec4(m[0][r], m[1][r], m[2][r], m[3][r]); };
  const glm::vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
  // Inside means -w <= x <= w, likewise for y and z, so each plane is the w row plus or minus
  // another.
  planes_ = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
  for (glm::vec4& p : planes_) p /= glm::length(glm::vec3(p));
}

bool Frustum::intersects(const Bounds& box) const {
  for (const glm::vec4& p : planes_) {
    const glm::vec3 n(p);
    // The box's reach along the normal. A box near a frustum corner can pass all six planes and
    // still be outside.
    const float radius = glm::dot(box.extents, glm::abs(n));
    if (glm::dot(n, box.center) + p.w < -radius) return false;
  }
  return true;
}

bool Frustum::contains(const glm::vec3& point) const {
  for (const glm::vec4& p : planes_)
    if (glm::dot(glm::vec3(p), point) + p.w < 0.0f) return false;
  return true;
}

}  // namespace ink
