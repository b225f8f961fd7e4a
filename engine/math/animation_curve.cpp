#include "engine/math/animation_curve.hpp"

#include <algorithm>
#include <cmath>

namespace ink {

namespace {
bool earlier(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

// Cubic Hermite between two keys; tangents are slopes per second, so they scale with the key interval.
float hermite(const Keyframe& k0, const Keyframe& k1, float time) {
  const float dt = k1.time - k0.time;
  const float m0 = k0.outTangent * dt;
  const float m1 = k1.inTangent * dt;
  // An infinite tangent marks a stepped key: hold the value until the next key.
  if (!std::isfinite(m0) || !std::isfinite(m1)) return k0.value;
  const float t = (time - k0.time) / dt;
  const float t2 = t * t;
  const float t3 = t2 * t;
  return (2 * t3 - 3 * t2 + 1) * k0.value + (t3 - 2 * t2 + t) * m0 + (t3 - t2) * m1 + (-2 * t3 + 3 * t2) * k1.value;
}
}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(), earlier);
}

AnimationCurve AnimationCurve::linear(float t0, float v0, float t1, float v1) {
  const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::constant(float t0, float t1, float value) {
  return AnimationCurve({{t0, value, 0.0f, 0.0f}, {t1, value, 0.0f, 0.0f}});
}

float AnimationCurve::evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (time <= keys_.front().time) return keys_.front().value;
  // The first key after `time`: keys sharing a time never form a segment, so dt > 0 below.
  const auto after = std::upper_bound(keys_.begin(), keys_.end(), Keyframe{time}, earlier);
  if (after == keys_.end()) return keys_.back().value;
  return hermite(*(after - 1), *after, time);
}

void AnimationCurve::addKey(const Keyframe& key) {
  keys_.insert(std::upper_bound(keys_.begin(), keys_.end(), key, earlier), key);
}

}  // namespace ink
