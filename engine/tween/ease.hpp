#pragma once
// Easing functions: map a tween's normalised time in [0, 1] to its normalised progress (which may leave [0, 1] for
// back and elastic easings). The formulas are the usual ones of the easing literature.
#include <optional>
#include <string_view>

namespace ink {

class AnimationCurve;

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
  Custom,  // an AnimationCurve given to the tween
};

namespace ease {
// The back easings' default overshoot.
constexpr float kDefaultOvershoot = 1.70158f;

// Progress at normalised time t. `overshoot` shapes the back easings; the others ignore it. Custom evaluates as linear
// here: a tween with a curve evaluates the curve itself.
float evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);
// The curve stretched over [0, 1] (its last key's time maps to 1; a curve ending at 0 is read as it is).
float evaluate(const AnimationCurve& curve, float t);

// Kebab-case names: "linear", "in-quad", "out-quad", "in-out-sine", ... ("custom" is not a name).
std::string_view name(Ease ease);
std::optional<Ease> fromName(std::string_view name);
}  // namespace ease

}  // namespace ink
