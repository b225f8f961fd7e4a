// Easing values at key points against the textbook formulas, written here independently in double precision.
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "engine/math/animation_curve.hpp"
#include "engine/tween/ease.hpp"

namespace ink {
namespace {

constexpr double kPi = 3.14159265358979323846;
// The overshoot constant of the back easings, which the overshoot test below replaces with 0 and
// 3.
constexpr double s = 1.70158;

// Four parabolas of equal steepness. The first climbs from 0 to 1 at t = 1/2.75; the others dip to
// 0.75, 0.9375 and 0.984375 at their centres and come back up to 1 at their edges. For t = 0.5 the
// second applies: 7.5625 * (0.5 - 1.5/2.75)^2 + 0.75 = 0.765625.
double outBounce(double t) {
  const double n = 7.5625, d = 2.75;
  if (t < 1 / d) return n * t * t;
  auto arc = [&](double centre, double floor) { return n * (t - centre / d) * (t - centre / d) + floor; };
  if (t < 2 / d) return arc(1.5, 0.75);
  if (t < 2.5 / d) return arc(2.25, 0.9375);
  return arc(2.625, 0.984375);
}

struct Formula {
  Ease ease;
  std::function<double(double)> f;
};

// Both table tests below loop over these rows, so an easing without a row here is checked by
// neither. The in-out forms switch at 0.5, which itself belongs to the second half.
const Formula kFormulas[] = {
    {Ease::Linear, [](double t) { return t; }},
    {Ease::InSine, [](double t) { return 1 - std::cos(t * kPi / 2); }},
    {Ease::OutSine, [](double t) { return std::sin(t * kPi / 2); }},
    {Ease::InOutSine, [](double t) { return -(std::cos(kPi * t) - 1) / 2; }},
    {Ease::InQuad, [](double t) { return t * t; }},
    {Ease::OutQuad, [](double t) { return t * (2 - t); }},
    {Ease::InOutQuad, [](double t) { return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t; }},
    {Ease::InCubic, [](double t) { return t * t * t; }},
    {Ease::OutCubic, [](double t) { return 1 - std::pow(1 - t, 3); }},
    {Ease::InOutCubic, [](double t) { return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2; }},
    {Ease::InQuart, [](double t) { return std::pow(t, 4); }},
    {Ease::OutQuart, [](double t) { return 1 - std::pow(1 - t, 4); }},
    {Ease::InOutQuart, [](double t) { return t < 0.5 ? 8 * std::pow(t, 4) : 1 - std::pow(-2 * t + 2, 4) / 2; }},
    {Ease::InQuint, [](double t) { return std::pow(t, 5); }},
    {Ease::OutQuint, [](double t) { return 1 - std::pow(1 - t, 5); }},
    {Ease::InOutQuint, [](double t) { return t < 0.5 ? 16 * std::pow(t, 5) : 1 - std::pow(-2 * t + 2, 5) / 2; }},
    {Ease::InExpo, [](double t) { return t == 0 ? 0 : std::pow(2, 10 * t - 10); }},
    {Ease::OutExpo, [](double t) { return t == 1 ? 1 : 1 - std::pow(2, -10 * t); }},
    {Ease::InOutExpo,
     [](double t) {
       // The ends need their own cases because powers of two never reach zero: at t = 0 the
       // formula would give 2^-10 / 2, about 0.0005, far outside the tolerance.
       return t == 0 ? 0 : t == 1 ? 1 : t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
     }},
    {Ease::InCirc, [](double t) { return 1 - std::sqrt(1 - t * t); }},
    {Ease::OutCirc, [](double t) { return std::sqrt(1 - (t - 1) * (t - 1)); }},
    {Ease::InOutCirc,
     [](double t) {
       return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - std::pow(-2 * t + 2, 2)) + 1) / 2;
     }},
    {Ease::InBack, [](double t) { return (s + 1) * t * t * t - s * t * t; }},
    {Ease::OutBack, [](double t) { return 1 + (s + 1) * std::pow(t - 1, 3) + s * std::pow(t - 1, 2); }},
    {Ease::InOutBack,
     [](double t) {
       // The in-out form widens the overshoot by 1.525, since each half is squeezed into half the
       // time and height.
       const double c = s * 1.525;
       return t < 0.5 ? std::pow(2 * t, 2) * ((c + 1) * 2 * t - c) / 2
                      : (std::pow(2 * t - 2, 2) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
     }},
    {Ease::InElastic,
     [](double t) {
       return t == 0 ? 0 : t == 1 ? 1 : -std::pow(2, 10 * t - 10) * std::sin((t * 10 - 10.75) * 2 * kPi / 3);
     }},
    {Ease::OutElastic,
     [](double t) {
       // At t = 1 the decaying wave still has height 2^-10 and would leave the result near 1.0005,
       // hence the fixed value.
       return t == 0 ? 0 : t == 1 ? 1 : std::pow(2, -10 * t) * std::sin((t * 10 - 0.75) * 2 * kPi / 3) + 1;
     }},
    {Ease::InOutElastic,
     [](double t) {
       const double c = 2 * kPi / 4.5;
       // Exact comparison is fine here, as the tests pass 0.0 and 1.0 themselves and not computed
       // values.
       if (t == 0 || t == 1) return t;
       return t < 0.5 ? -(std::pow(2, 20 * t - 10) * std::sin((20 * t - 11.125) * c)) / 2
                      : std::pow(2, -20 * t + 10) * std::sin((20 * t - 11.125) * c) / 2 + 1;
     }},
    {Ease::InBounce, [](double t) { return 1 - outBounce(1 - t); }},
    {Ease::OutBounce, [](double t) { return outBounce(t); }},
    {Ease::InOutBounce,
     [](double t) { return t < 0.5 ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2; }},
};

TEST(Ease, MatchesTheFormulasAtKeyPoints) {
  for (const Formula& f : kFormulas)
    for (double t : {0.0, 0.1, 0.25, 0.3, 0.5, 0.6, 0.75, 0.9, 1.0})
      EXPECT_NEAR(ease::evaluate(f.ease, static_cast<float>(t)), f.f(t), 2e-5)
          << ease::name(f.ease) << " at " << t;
}

// Far tighter than the comparison above, because a tween that misses its end value would leave its
// target slightly off.
TEST(Ease, EveryEasingStartsAtZeroAndEndsAtOne) {
  for (const Formula& f : kFormulas) {
    EXPECT_NEAR(ease::evaluate(f.ease, 0.0f), 0.0f, 1e-6) << ease::name(f.ease);
    EXPECT_NEAR(ease::evaluate(f.ease, 1.0f), 1.0f, 1e-6) << ease::name(f.ease);
  }
}

TEST(Ease, WellKnownValues) {
  EXPECT_FLOAT_EQ(ease::evaluate(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(ease::evaluate(Ease::InOutQuad, 0.25f), 0.125f);
  EXPECT_NEAR(ease::evaluate(Ease::OutBack, 0.5f), 1.0876975f, 1e-6);  // overshoots
  // The mirror image of the line above: 2.70158 * 0.125 - 1.70158 * 0.25 = -0.0876975, so the
  // value dips below the start.
  EXPECT_NEAR(ease::evaluate(Ease::InBack, 0.5f), -0.0876975f, 1e-6);
  EXPECT_FLOAT_EQ(ease::evaluate(Ease::OutBounce, 0.5f), 0.765625f);
}

TEST(Ease, OvershootShapesBackAndIsIgnoredByBounce) {
  // With overshoot 0 the back formula shrinks to 1 + (t - 1)^3, which is the cubic one; both give
  // 0.875 at 0.5.
  EXPECT_NEAR(ease::evaluate(Ease::OutBack, 0.5f, 0.0f), ease::evaluate(Ease::OutCubic, 0.5f), 1e-6);
  // About 1.162 against 1.080 with the default overshoot.
  EXPECT_GT(ease::evaluate(Ease::OutBack, 0.7f, 3.0f), ease::evaluate(Ease::OutBack, 0.7f));
  EXPECT_FLOAT_EQ(ease::evaluate(Ease::OutBounce, 0.3f, 5.0f), ease::evaluate(Ease::OutBounce, 0.3f));
}

TEST(Ease, NamesRoundTrip) {
  for (const char* name : {"linear", "in-quad", "out-quad", "in-out-quad", "in-out-sine", "out-back", "in-back",
                           "out-bounce"}) {
    const auto e = ease::fromName(name);
    ASSERT_TRUE(e.has_value()) << name;
    EXPECT_EQ(ease::name(*e), name);
  }
  // An unknown name yields an empty result and not a default easing.
  EXPECT_FALSE(ease::fromName("out-wobble").has_value());
}

TEST(Ease, CustomCurveIsStretchedOverTheTween) {
  const AnimationCurve curve = AnimationCurve::linear(0.0f, 0.0f, 2.0f, 4.0f);
  // Tween progress 0.5 is mapped to time 1 of the 2 s curve, where it has the value 2. The curve's
  // values are passed on as they are, so the end gives 4 and not 1.
  EXPECT_FLOAT_EQ(ease::evaluate(curve, 0.5f), 2.0f);
  EXPECT_FLOAT_EQ(ease::evaluate(curve, 1.0f), 4.0f);
}

}  // namespace
}  // namespace ink
