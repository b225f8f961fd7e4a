#include "engine/math/mathf.hpp"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtx/quaternion.hpp>

namespace ink::quat {

namespace {
constexpr glm::vec3 kRight{1, 0, 0};
constexpr glm::vec3 kUp{0, 1, 0};
constexpr glm::vec3 kForward{0, 0, 1};
const glm::quat kIdentity(1, 0, 0, 0);  // glm takes w first

glm::quat shortestTowards(const glm::quat& a, const glm::quat& b) { return glm::dot(a, b) < 0.0f ? -b : b; }
}  // namespace

glm::quat angleAxis(float degrees, const glm::vec3& axis) {
  const float length = glm::length(axis);
  if (length < 1e-12f) return kIdentity;
  return glm::angleAxis(degrees * math::kDeg2Rad, axis / length);
}

glm::quat euler(const glm::vec3& degrees) {
  return angleAxis(degrees.y, kUp) * angleAxis(degrees.x, kRight) * angleAxis(degrees.z, kForward);
}

glm::vec3 toEuler(const glm::quat& q) {
  // R = Ry * Rx * Rz, so row 1 is (cos x sin z, cos x cos z, -sin x) and column 2 is (sin y cos x, -sin x, cos y cos x).
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  const auto at = [&m](int row, int column) { return m[column][row]; };  // glm matrices are column-major
  const float cosX = std::sqrt(at(1, 0) * at(1, 0) + at(1, 1) * at(1, 1));
  float x = std::atan2(-at(1, 2), cosX);
  float y, z;
  if (cosX > 1e-6f) {
    y = std::atan2(at(0, 2), at(2, 2));
    z = std::atan2(at(1, 0), at(1, 1));
  } else {
    // Looking straight up or down only y +- z is defined: put it all in y.
    y = std::atan2(-at(2, 0), at(0, 0));
    z = 0.0f;
  }
  return {math::repeat(x * math::kRad2Deg, 360.0f), math::repeat(y * math::kRad2Deg, 360.0f),
          math::repeat(z * math::kRad2Deg, 360.0f)};
}

glm::quat lookRotation(const glm::vec3& forward, const glm::vec3& up) {
  const float forwardLength = glm::length(forward);
  if (forwardLength < 1e-12f) return kIdentity;
  const glm::vec3 f = forward / forwardLength;
  glm::vec3 right = glm::cross(up, f);
  const float rightLength = glm::length(right);
  // With up along forward any roll is as good: take the shortest turn from +Z.
  if (rightLength < 1e-6f) return fromToRotation(kForward, f);
  right /= rightLength;
  return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(f, right), f)));
}

glm::quat fromToRotation(const glm::vec3& from, const glm::vec3& to) {
  const float fromLength = glm::length(from);
  const float toLength = glm::length(to);
  if (fromLength < 1e-12f || toLength < 1e-12f) return kIdentity;
  return glm::rotation(from / fromLength, to / toLength);
}

glm::quat slerp(const glm::quat& a, const glm::quat& b, float t) { return glm::slerp(a, b, math::clamp01(t)); }

glm::quat lerp(const glm::quat& a, const glm::quat& b, float t) {
  t = math::clamp01(t);
  return glm::normalize(a * (1.0f - t) + shortestTowards(a, b) * t);
}

glm::quat rotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
  const float total = angle(from, to);
  if (total == 0.0f || maxDegrees >= total) return to;
  return glm::slerp(from, to, maxDegrees / total);
}

float angle(const glm::quat& a, const glm::quat& b) {
  // atan2 of the difference stays accurate for tiny angles, where acos of a dot product does not.
  const glm::quat d = glm::normalize(glm::conjugate(a) * b);
  const float sinHalf = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  return 2.0f * std::atan2(sinHalf, std::fabs(d.w)) * math::kRad2Deg;
}

glm::quat inverse(const glm::quat& q) { return glm::inverse(q); }

}  // namespace ink::quat
