/*
 * Turns normalised time into eased progress, and easings into names and back. evaluate computes
 * the simple formulas in place and passes the power, exponential, back, elastic and bounce
 * families to helpers. Most formulas do not clamp t, so callers should pass values in [0, 1].
 */
#include "engine/tween/ease.hpp"

#include <array>
#include <cmath>

#include "engine/math/animation_curve.hpp"
#include "engine/math/mathf.hpp"

namespace ink::ease {

namespace {
constexpr float kPi = math::kPi;

// Four parabolas that join at height 1, because n equals d squared. At t = 1/d the first gives
// n/d² = 1; the second starts there with an offset of -0.5/d, giving 0.25 + 0.75 = 1. Changing one
// constant alone opens a jump.
float outBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// In-out of a power curve: the in half, then the mirrored out half.
float inOutPower(float t, float power) {
  // The factor 2^(power-1) makes the halves meet at 0.5: for power 3 and t = 0.5 the first half
  // gives 4 * 0.125 = 0.5, and the second 1 - 1/2 = 0.5.
  return t < 0.5f ? std::pow(2.0f, power - 1.0f) * std::pow(t, power)
                  : 1.0f - std::pow(-2.0f * t + 2.0f, power) / 2.0f;
}

float elastic(Ease ease, float t) {
  // The ends are pinned because the decaying sine does not reach them exactly: InElastic at t = 0
  // would give about -0.0005.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  constexpr float c4 = 2.0f * kPi / 3.0f, c5 = 2.0f * kPi / 4.5f;
  switch (ease) {
    case Ease::InElastic: return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * c4);
    case Ease::OutElastic: return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * c4) + 1.0f;
    default:
      return t < 0.5f ? -(std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * c5)) / 2.0f
                      : (std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * c5)) / 2.0f + 1.0f;
  }
}

// Pinned at both ends as well, since 2^-10 is about 0.001 and not 0; OutExpo would otherwise stop
// at about 0.999.
float expo(Ease ease, float t) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  switch (ease) {
    case Ease::InExpo: return std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo: return 1.0f - std::pow(2.0f, -10.0f * t);
    default: return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
  }
}

// The cubic outweighs the square only late, so InBack first runs below 0: with the default
// overshoot it dips to about -0.1 near t = 0.42 and turns positive near 0.63. OutBack mirrors this
// above 1.
float back(Ease ease, float t, float s) {
  switch (ease) {
    case Ease::InBack: return (s + 1.0f) * t * t * t - s * t * t;
    case Ease::OutBack: {
      const float u = t - 1.0f;
      return 1.0f + (s + 1.0f) * u * u * u + s * u * u;
    }
    default: {
      const float c = s * 1.525f;
      return t < 0.5f ? (std::pow(2.0f * t, 2.0f) * ((c + 1.0f) * 2.0f * t - c)) / 2.0f
                      : (std::pow(2.0f * t - 2.0f, 2.0f) * ((c + 1.0f) * (t * 2.0f - 2.0f) + c) + 2.0f) / 2.0f;
    }
  }
}

// Indexed by the enum's value, so the order must match Ease exactly. Custom is the array size and
// therefore has no entry; a new easing goes before it, with its name at the same position.
constexpr std::array<std::string_view, static_cast<size_t>(Ease::Custom)> kNames = {
    "linear",     "in-sine",    "out-sine",      "in-out-sine",  "in-quad",     "out-quad",      "in-out-quad",
    "in-cubic",   "out-cubic",  "in-out-cubic",  "in-quart",     "out-quart",   "in-out-quart",  "in-quint",
    "out-quint",  "in-out-quint", "in-expo",     "out-expo",     "in-out-expo", "in-circ",       "out-circ",
    "in-out-circ", "in-back",   "out-back",      "in-out-back",  "in-elastic",  "out-elastic",   "in-out-elastic",
    "in-bounce",  "out-bounce", "in-out-bounce"};
}  // namespace

float evaluate(Ease ease, float t, float overshoot) {
  switch (ease) {
    case Ease::Linear: case Ease::Custom: return t;
    case Ease::InSine: return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine: return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0f) / 2.0f;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOutQuad: return inOutPower(t, 2.0f);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::InOutCubic: return inOutPower(t, 3.0f);
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: return 1.0f - std::pow(1.0f - t, 4.0f);
    case Ease::InOutQuart: return inOutPower(t, 4.0f);
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::OutQuint: return 1.0f - std::pow(1.0f - t, 5.0f);
    case Ease::InOutQuint: return inOutPower(t, 5.0f);
    case Ease::InExpo: case Ease::OutExpo: case Ease::InOutExpo: return expo(ease, t);
    // The max keeps a t slightly outside the range from giving sqrt a negative number, and so NaN.
    case Ease::InCirc: return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
    case Ease::OutCirc: return std::sqrt(std::max(0.0f, 1.0f - (t - 1.0f) * (t - 1.0f)));
    case Ease::InOutCirc:
      return t < 0.5f ? (1.0f - std::sqrt(std::max(0.0f, 1.0f - 4.0f * t * t))) / 2.0f
                      : (std::sqrt(std::max(0.0f, 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f))) + 1.0f) / 2.0f;
    case Ease::InBack: case Ease::OutBack: case Ease::InOutBack: return back(ease, t, overshoot);
    case Ease::InElastic: case Ease::OutElastic: case Ease::InOutElastic: return elastic(ease, t);
    // The in form is the out form with time and progress both reversed.
    case Ease::InBounce: return 1.0f - outBounce(1.0f - t);
    case Ease::OutBounce: return outBounce(t);
    case Ease::InOutBounce:
      // Each half runs a full bounce at double speed and half height: t = 0.25 gives (1 -
      // outBounce(0.5)) / 2 = (1 - 0.765625) / 2, about 0.117.
      return t < 0.5f ? (1.0f - outBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + outBounce(2.0f * t - 1.0f)) / 2.0f;
  }
  return t;
}

float evaluate(const AnimationCurve& curve, float t) {
  const float span = curve.duration();
  // Scales t to the curve's own time: with a duration of 2, t = 0.25 reads the curve at 0.5.
  return curve.evaluate(span > 0.0f ? t * span : t);
}

// Custom and values past it fall outside the table and give "custom", which fromName does not
// accept back.
std::string_view name(Ease ease) {
  const auto i = static_cast<size_t>(ease);
  return i < kNames.size() ? kNames[i] : std::string_view("custom");
}

std::optional<Ease> fromName(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<Ease>(i);
  return std::nullopt;
}

}  // namespace ink::ease
