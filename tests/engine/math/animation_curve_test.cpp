/*
 * Checks a keyframe curve that is interpolated between keys and held constant outside them. A key
 * is written as time, value, incoming slope and outgoing slope, and the curve keeps its keys
 * sorted by time. Expected values come from the cubic worked out by hand.
 */
#include "engine/math/animation_curve.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace ink {
namespace {

TEST(AnimationCurveTest, KeysBetweenAndOutside) {
  // Flat tangents: a smoothstep from 0 to 1, then back down to 0.5.
  const AnimationCurve curve({{2, 0.5f, 0, 0}, {0, 0, 0, 0}, {1, 1, 0, 0}});
  ASSERT_EQ(curve.keys().front().time, 0);  // sorted on construction
  // With flat tangents the segment follows 3t²-2t³: at 0.25 that is 0.1875-0.03125 = 0.15625.
  // Times before 0 or after 2 take the nearest end value.
  const struct {
    float time, expected;
  } cases[] = {{-5, 0},   {0, 0},        {0.25f, 0.15625f}, {0.5f, 0.5f}, {1, 1},
               {1.5f, 0.75f}, {2, 0.5f}, {9, 0.5f}};
  for (const auto& c : cases) EXPECT_NEAR(curve.evaluate(c.time), c.expected, 1e-6f) << "t=" << c.time;
  EXPECT_EQ(curve.duration(), 2);
}

TEST(AnimationCurveTest, TangentsAreSlopesWhateverTheKeyInterval) {
  // Slopes are per unit of time, so the interpolation has to scale them by the key interval; an
  // interval of 1 would hide a missing factor.
  for (const float interval : {0.5f, 4.0f}) {
    const AnimationCurve curve({{0, 0, 0, 3}, {interval, 1, -2, 0}});
    const float h = 1e-3f;
    EXPECT_NEAR(curve.evaluate(h) / h, 3, 0.05f) << interval;
    EXPECT_NEAR((1 - curve.evaluate(interval - h)) / h, -2, 0.05f) << interval;
  }
}

TEST(AnimationCurveTest, LinearAndConstantHelpers) {
  const AnimationCurve line = AnimationCurve::linear(1, 10, 3, 20);
  for (const float t : {1.0f, 1.5f, 2.0f, 2.9f, 3.0f}) EXPECT_NEAR(line.evaluate(t), 10 + 5 * (t - 1), 1e-4f) << t;
  EXPECT_EQ(line.evaluate(0), 10);
  EXPECT_EQ(line.evaluate(4), 20);
  // The time of the last key, not the span from 1 to 3.
  EXPECT_EQ(line.duration(), 3);
  const AnimationCurve flat = AnimationCurve::constant(0, 2, 0.7f);
  for (const float t : {-1.0f, 0.0f, 0.3f, 1.0f, 2.0f, 5.0f}) EXPECT_EQ(flat.evaluate(t), 0.7f) << t;
}

TEST(AnimationCurveTest, InfiniteTangentHoldsTheValue) {
  const float inf = std::numeric_limits<float>::infinity();
  const AnimationCurve stepped({{0, 1, 0, inf}, {1, 5, 0, 0}});
  EXPECT_EQ(stepped.evaluate(0.99f), 1);
  EXPECT_EQ(stepped.evaluate(1), 5);
}

TEST(AnimationCurveTest, AddKeyKeepsOrderAndEmptyCurveIsZero) {
  AnimationCurve curve;
  EXPECT_TRUE(curve.empty());
  EXPECT_EQ(curve.evaluate(1), 0);
  EXPECT_EQ(curve.duration(), 0);
  // A single key gives its value at every time tested.
  curve.addKey({1, 4});
  EXPECT_EQ(curve.evaluate(-3), 4);
  EXPECT_EQ(curve.evaluate(3), 4);
  curve.addKey({3, 8, 2, 2});
  curve.addKey({0, 2, 2, 2});
  curve.addKey({1, 6, 2, 2});  // same time: a jump, taken after the earlier key
  ASSERT_EQ(curve.keys().size(), 4u);
  EXPECT_EQ(curve.keys()[0].time, 0);
  EXPECT_EQ(curve.keys()[3].time, 3);
  EXPECT_EQ(curve.evaluate(1), 6);
  // Equal slopes at both ends cancel out at the midpoint, leaving the average (6+8)/2 = 7.
  EXPECT_NEAR(curve.evaluate(2), 7, 1e-5f);  // midway along the (1, 6) - (3, 8) segment
  EXPECT_EQ(curve.duration(), 3);
}

}  // namespace
}  // namespace ink
