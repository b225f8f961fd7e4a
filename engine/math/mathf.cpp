/*
 * Small stateless helpers for numbers, angles, vectors and colours. The angle functions rest on
 * deltaAngle, which rests on repeat, so they take the short way round and may return values
 * outside [0, 360). The smoothDamp functions keep their only state in the caller's `velocity`,
 * which must be passed back unchanged on the next step.
 */
#include "engine/math/mathf.hpp"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/noise.hpp>

namespace ink::math {

// NaN fails both tests and comes back as it is.
float clamp(float v, float min, float max) {
  if (v < min) return min;
  if (v > max) return max;
  return v;
}

float clamp01(float v) { return clamp(v, 0.0f, 1.0f); }

float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }

float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

// Also works with a above b: inverseLerp(10, 0, 4) is -6 / -10 = 0.6.
float inverseLerp(float a, float b, float v) { return a != b ? clamp01((v - a) / (b - a)) : 0.0f; }

float lerpAngle(float a, float b, float t) { return a + deltaAngle(a, b) * clamp01(t); }

float moveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + sign(target - current) * maxDelta;
}

// From 350 towards 10 with maxDelta 5, delta is 20 and the result is 355. Once within reach it
// returns `target` as given, so the value can jump by a full turn.
float moveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = deltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  return moveTowards(current, current + delta, maxDelta);
}

// From 10 to 350, repeat gives 340, which becomes -20. Exactly 180 stays positive.
float deltaAngle(float current, float target) {
  float delta = repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

// Using floor, not truncation, handles negative t: for -30 and 360 it gives -1, so the result is
// 330. The negated test also catches a NaN length.
float repeat(float t, float length) {
  if (!(length > 0.0f)) return 0.0f;
  const float r = t - std::floor(t / length) * length;
  // A tiny negative t rounds up to exactly `length`, which is the same place as 0.
  return r >= length ? 0.0f : std::max(r, 0.0f);
}

// With length 2, t = 3 lies 1 past the peak and gives 2 - |3 - 2| = 1.
float pingPong(float t, float length) {
  const float r = repeat(t, length * 2.0f);
  return length - std::fabs(r - length);
}

// The cubic has zero slope at both ends: t = 0.25 becomes 0.15625.
float smoothStep(float from, float to, float t) {
  t = clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

// The tolerance scales with the larger value, about 0.001 at 1000. The tiny floor lets two zeros
// compare equal under the strict <; it does not make 0 and 1e-6 equal.
bool approximately(float a, float b) {
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), kEpsilon * 8.0f);
}

float sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

namespace {
// The spring's per-step decay, a cheap approximation of exp(-omega * dt) that is stable for large steps.
float dampingFactor(float omega, float deltaTime) {
  // For x = 0.2 this gives 0.8190, against 0.8187 for the true exponential.
  const float x = omega * deltaTime;
  return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
}
}  // namespace

float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float decay = dampingFactor(omega, deltaTime);
  const float maxChange = maxSpeed * smoothTime;
  // Speed is limited by pulling the target closer: with maxSpeed 5 and smoothTime 0.2, the spring
  // sees a gap of at most 1.
  const float change = clamp(current - target, -maxChange, maxChange);
  const float originalTarget = target;
  target = current - change;
  // From 0 to 10 at rest, with smoothTime 0.2 and deltaTime 0.02: temp is -2, velocity becomes
  // about 16.4 and the output about 0.17.
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // Never overshoot: land on the target and stop.
  if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
    output = originalTarget;
    velocity = 0.0f;
  }
  return output;
}

float smoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                      float maxSpeed) {
  return smoothDamp(current, current + deltaAngle(current, target), velocity, smoothTime, deltaTime, maxSpeed);
}

float perlinNoise(float x, float y) { return clamp01(0.5f + 0.5f * glm::perlin(glm::vec2(x, y))); }

glm::vec3 lerp(const glm::vec3& a, const glm::vec3& b, float t) { return a + (b - a) * clamp01(t); }

glm::vec3 moveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistance) {
  const glm::vec3 toTarget = target - current;
  const float distanceSquared = glm::dot(toTarget, toTarget);
  // The zero test prevents dividing by zero below. The sign test is needed because squaring would
  // hide a negative maxDistance, which moves away from the target.
  if (distanceSquared == 0.0f || (maxDistance >= 0.0f && distanceSquared <= maxDistance * maxDistance)) return target;
  return current + toTarget / std::sqrt(distanceSquared) * maxDistance;
}

glm::vec3 smoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity, float smoothTime,
                     float deltaTime, float maxSpeed) {
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float decay = dampingFactor(omega, deltaTime);
  // Limits the length, not each axis, so the direction towards the target is kept.
  const glm::vec3 change = clampMagnitude(current - target, maxSpeed * smoothTime);
  const glm::vec3 clampedTarget = current - change;
  const glm::vec3 temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  glm::vec3 output = clampedTarget + (change + temp) * decay;
  // A positive dot product means the output has passed the plane through the target that faces the
  // start.
  if (glm::dot(target - current, output - target) > 0.0f) {
    output = target;
    velocity = glm::vec3(0.0f);
  }
  return output;
}

// Dividing by the squared length means the normal need not be unit length: (1, 2, 3) with normal
// (0, 2, 0) gives (1, 0, 3). For a near-zero normal v comes back whole and project() gives zero,
// so the two still add up to v.
glm::vec3 projectOnPlane(const glm::vec3& v, const glm::vec3& planeNormal) {
  const float lengthSquared = glm::dot(planeNormal, planeNormal);
  if (lengthSquared < 1e-12f) return v;
  return v - planeNormal * (glm::dot(v, planeNormal) / lengthSquared);
}

glm::vec3 project(const glm::vec3& v, const glm::vec3& onNormal) {
  const float lengthSquared = glm::dot(onNormal, onNormal);
  if (lengthSquared < 1e-12f) return glm::vec3(0.0f);
  return onNormal * (glm::dot(v, onNormal) / lengthSquared);
}

glm::vec3 clampMagnitude(const glm::vec3& v, float maxLength) {
  const float lengthSquared = glm::dot(v, v);
  if (lengthSquared <= maxLength * maxLength) return v;
  return v / std::sqrt(lengthSquared) * maxLength;
}

float angle(const glm::vec3& from, const glm::vec3& to) {
  const float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
  if (denominator < 1e-15f) return 0.0f;
  // Rounding can push the cosine just past 1, where acos returns NaN; hence the clamp.
  return std::acos(clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f)) * kRad2Deg;
}

// From +X to +Y about +Z is 90, and the reverse is -90. Opposite vectors have a zero cross
// product, and sign(0) makes that 180 positive.
float signedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis) {
  return angle(from, to) * sign(glm::dot(axis, glm::cross(from, to)));
}

Color lerp(const Color& a, const Color& b, float t) { return a + (b - a) * clamp01(t); }

}  // namespace ink::math
