/*
 * Turns eased progress into the offset of a shake or a punch. Both entry points pass a point
 * function to one sampler, which evaluates the two swing points around the progress and blends
 * them. Nothing is kept between calls: shake points are hashed from the seed and swing index, so
 * calls may come in any order.
 */
#include "engine/tween/shake_path.hpp"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.hpp"
#include "engine/math/random.hpp"
#include "engine/tween/tween_core.hpp"

namespace ink::tween::detail {

namespace {
uint64_t mix(uint64_t x) {
  x += 0x9e3779b97f4a7c15ull;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
  return x ^ (x >> 31);
}

// Two uniform numbers in [0, 1] for swing `i` of a shake.
void draw(uint32_t seed, int i, float& a, float& b) {
  // Seed and index fill separate halves, so different pairs never share an input; index -1 wraps
  // to 0xffffffff, clear of the swings' own indices.
  const uint64_t bits = mix((static_cast<uint64_t>(seed) << 32) ^ static_cast<uint32_t>(i));
  a = Random::unitFromBits(static_cast<uint32_t>(bits));
  b = Random::unitFromBits(static_cast<uint32_t>(bits >> 32));
}

glm::vec3 firstDirection(uint32_t seed) {
  float u, v;
  draw(seed, -1, u, v);
  const float z = 2.0f * u - 1.0f, phi = 2.0f * math::kPi * v, r = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return {r * std::cos(phi), r * std::sin(phi), z};
}

// Swing i (1..swings-1): the opposite of the one before, turned away by up to `randomness` degrees.
glm::vec3 shakePoint(const ShakeSettings& s, const glm::vec3& strength, int swings, int i) {
  if (i <= 0 || i >= swings) return glm::vec3(0.0f);
  float u, v;
  draw(s.seed, i, u, v);
  const glm::quat turn = quat::euler((u * 2.0f - 1.0f) * s.randomness, (v * 2.0f - 1.0f) * s.randomness, 0.0f);
  // Turns start from the first direction or its negation, so they do not add up from swing to
  // swing.
  const glm::vec3 dir = turn * (i % 2 ? firstDirection(s.seed) : -firstDirection(s.seed));
  const float fade = s.fadeOut ? static_cast<float>(swings - i) / static_cast<float>(swings) : 1.0f;
  return strength * dir * fade;
}

glm::vec3 punchPoint(const ShakeSettings& s, const glm::vec3& punch, int swings, int i) {
  if (i <= 0 || i >= swings) return glm::vec3(0.0f);
  // With 5 swings and elasticity 1, the points are 1, -0.75, 0.5 and -0.25 times the punch.
  const float decay = static_cast<float>(swings - i) / static_cast<float>(swings - 1);
  return i % 2 ? punch * decay : -punch * decay * std::clamp(s.elasticity, 0.0f, 1.0f);
}

template <class PointFn>
glm::vec3 along(int swings, float progress, PointFn point) {
  const float k = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(swings);
  // At progress 1, k equals swings; the cap keeps i on the last segment, which then blends fully
  // into the zero end point. With 10 swings, progress 0.25 gives k = 2.5, halfway between points 2
  // and 3.
  const int i = std::min(static_cast<int>(k), swings - 1);
  return glm::mix(point(i), point(i + 1), k - static_cast<float>(i));
}
}  // namespace

int swingCount(int vibrato, float duration) {
  return std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
}

glm::vec3 shakeOffset(const ShakeSettings& s, const glm::vec3& strength, int swings, float progress) {
  return along(swings, progress, [&](int i) { return shakePoint(s, strength, swings, i); });
}

glm::vec3 punchOffset(const ShakeSettings& s, const glm::vec3& punch, int swings, float progress) {
  return along(swings, progress, [&](int i) { return punchPoint(s, punch, swings, i); });
}

}  // namespace ink::tween::detail
