#pragma once
// A float curve of keyframes with tangents, evaluated by cubic Hermite interpolation between keys. Tangents are slopes
// (value per second); an infinite out- or in-tangent makes the segment hold its first key's value (a stepped key).
#include <vector>

namespace ink {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);
  // A straight line (both tangents are its slope) and a flat line.
  static AnimationCurve linear(float t0, float v0, float t1, float v1);
  static AnimationCurve constant(float t0, float t1, float value);

  // Before the first key the first value holds, after the last key the last value.
  float evaluate(float time) const;
  const std::vector<Keyframe>& keys() const { return keys_; }
  void addKey(const Keyframe& key);  // after any key at the same time
  // An empty curve evaluates to 0.
  bool empty() const { return keys_.empty(); }
  // Time of the last key (0 for an empty curve): callers use it as the curve's duration.
  float duration() const { return keys_.empty() ? 0.0f : keys_.back().time; }

 private:
  std::vector<Keyframe> keys_;  // sorted by time
};

}  // namespace ink
