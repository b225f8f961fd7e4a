/*
 * Checks the scalar, angle, vector and noise helpers against values worked out by hand. Angles are
 * in degrees, and interpolated angles may leave the 0 to 360 range. The damping functions keep
 * their state in a velocity that the caller passes back in every frame, so their tests simulate
 * runs of frames and check each step as well as the end. Other cases pin down edges such as zero
 * lengths, equal bounds and zero vectors.
 */
#include "engine/math/mathf.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace ink {
namespace {

struct AngleCase {
  float current, target, expected;
};

// Results lie above -180 and up to 180, so a half turn comes out positive in either direction. For
// example, 0 to 190 gives 190-360 = -170.
TEST(MathfTest, DeltaAngleIsTheShortestSignedDifference) {
  const AngleCase cases[] = {{0, 10, 10},    {10, 0, -10},   {350, 10, 20},  {10, 350, -20}, {0, 180, 180},
                             {180, 0, 180},  {0, -180, 180}, {0, 190, -170}, {0, 540, 180},  {-720, 45, 45},
                             {720, -45, -45}, {359.5f, 0.5f, 1}};
  for (const auto& c : cases) {
    EXPECT_NEAR(math::deltaAngle(c.current, c.target), c.expected, 1e-4f) << c.current << " -> " << c.target;
  }
}

TEST(MathfTest, RepeatWrapsNegativeValuesIntoRange) {
  const struct {
    float t, length, expected;
  } cases[] = {{5, 3, 2}, {-1, 3, 2}, {-3, 3, 0}, {3, 3, 0}, {7.5f, 2.5f, 0}, {-1e-9f, 360, 0}, {4, 0, 0}, {4, -2, 0}};
  for (const auto& c : cases) {
    const float r = math::repeat(c.t, c.length);
    EXPECT_NEAR(r, c.expected, 1e-5f) << c.t << " mod " << c.length;
    if (c.length > 0) {
      // Has to be strictly less. For -1e-9 and 360, adding the length rounds to exactly 360 in
      // float, which would be out of range. A length of zero or less gives 0 instead.
      EXPECT_LT(r, c.length);
    }
  }
}

TEST(MathfTest, PingPongBouncesBetweenZeroAndLength) {
  const float t[] = {0, 1, 2, 3, 4, 5, -1};
  // With length 2 the pattern repeats every 4: 3 is on the way back and gives 1, and -1 wraps to 3
  // and also gives 1.
  const float expected[] = {0, 1, 2, 1, 0, 1, 1};
  for (int i = 0; i < 7; ++i) EXPECT_NEAR(math::pingPong(t[i], 2), expected[i], 1e-5f) << t[i];
}

TEST(MathfTest, LerpAndInverseLerpClamp) {
  EXPECT_EQ(math::lerp(2, 4, 0.5f), 3);
  EXPECT_EQ(math::lerp(2, 4, 1.5f), 4);
  EXPECT_EQ(math::lerp(2, 4, -1), 2);
  EXPECT_EQ(math::lerpUnclamped(2, 4, 1.5f), 5);
  EXPECT_EQ(math::inverseLerp(0, 10, 5), 0.5f);
  // Reversed bounds work: (2.5-10)/(0-10) = 0.75. Equal bounds, tested below, give 0 rather than
  // dividing by zero.
  EXPECT_EQ(math::inverseLerp(10, 0, 2.5f), 0.75f);
  EXPECT_EQ(math::inverseLerp(0, 10, 20), 1);
  EXPECT_EQ(math::inverseLerp(0, 10, -20), 0);
  EXPECT_EQ(math::inverseLerp(3, 3, 3), 0);
  EXPECT_EQ(math::inverseLerp(3, 3, 7), 0);
  // The short way from 350 to 10 is +20, and half of it gives 360, which is not wrapped to 0.
  EXPECT_NEAR(math::lerpAngle(350, 10, 0.5f), 360, 1e-4f);
}

TEST(MathfTest, MoveTowardsStopsExactlyOnTarget) {
  EXPECT_EQ(math::moveTowards(0, 10, 3), 3);
  EXPECT_EQ(math::moveTowards(10, 0, 3), 7);
  EXPECT_EQ(math::moveTowards(9, 10, 3), 10);
  EXPECT_NEAR(math::moveTowardsAngle(350, 10, 5), 355, 1e-4f);
  EXPECT_NEAR(math::moveTowardsAngle(10, 350, 5), 5, 1e-4f);
  // The step of 30 covers the gap of 20, so the target itself comes back: 10, not 370.
  EXPECT_EQ(math::moveTowardsAngle(350, 10, 30), 10);
  // The distance is 5, so a step of 2.5 goes halfway, to (1.5, 2, 0).
  const glm::vec3 step = math::moveTowards(glm::vec3(0), glm::vec3(3, 4, 0), 2.5f);
  EXPECT_NEAR(step.x, 1.5f, 1e-5f);
  EXPECT_NEAR(step.y, 2.0f, 1e-5f);
  EXPECT_EQ(math::moveTowards(glm::vec3(0), glm::vec3(3, 4, 0), 5.0f), glm::vec3(3, 4, 0));
}

TEST(MathfTest, SmoothDampApproachesWithoutOvershoot) {
  float position = 0, velocity = 0, previous = 0;
  for (int frame = 0; frame < 300; ++frame) {
    position = math::smoothDamp(position, 10, velocity, 0.3f, 1.0f / 60.0f);
    ASSERT_GE(position, previous);
    ASSERT_LE(position, 10);
    previous = position;
  }
  EXPECT_NEAR(position, 10, 1e-3f);
  // Large steps must not make the spring unstable.
  position = 0, velocity = 0;
  for (int frame = 0; frame < 20; ++frame) {
    // The step is five times the smoothing time, where a simple explicit integration of the spring
    // would swing past the target.
    position = math::smoothDamp(position, 10, velocity, 0.1f, 0.5f);
    ASSERT_LE(position, 10);
  }
}

TEST(MathfTest, SmoothDampRespectsMaxSpeed) {
  float position = 0, velocity = 0;
  // 60 frames last one second, so a maximum speed of 2 allows about 2 units. The lower bound below
  // makes sure the value really moves at close to that speed.
  for (int frame = 0; frame < 60; ++frame) position = math::smoothDamp(position, 100, velocity, 0.2f, 1.0f / 60.0f, 2);
  EXPECT_LE(position, 2.05f);
  EXPECT_GT(position, 1.5f);
}

TEST(MathfTest, SmoothDampWithZeroDeltaTimeChangesNothing) {
  float velocity = 1.5f;
  // Already at the target with no time passing: a velocity computed by dividing by the time step
  // would become NaN here.
  EXPECT_EQ(math::smoothDamp(4, 4, velocity, 0.3f, 0), 4);
  EXPECT_EQ(velocity, 1.5f);
  glm::vec3 v(1, 0, 0);
  EXPECT_EQ(math::smoothDamp(glm::vec3(2), glm::vec3(2), v, 0.3f, 0), glm::vec3(2));
  EXPECT_EQ(v, glm::vec3(1, 0, 0));
}

TEST(MathfTest, SmoothDampAngleCrossesZeroTheShortWay) {
  float angle = 350, velocity = 0;
  for (int frame = 0; frame < 300; ++frame) {
    const float next = math::smoothDampAngle(angle, 10, velocity, 0.2f, 1.0f / 60.0f);
    // The angle rises from 350 through 360 towards 370 without wrapping, so a plain comparison
    // shows the direction. Only the final check folds it back, 370 to 10.
    ASSERT_GE(next, angle) << "turned the long way at frame " << frame;
    angle = next;
  }
  EXPECT_NEAR(math::repeat(angle, 360), 10, 1e-2f);
  // And the other way round.
  angle = 10, velocity = 0;
  angle = math::smoothDampAngle(angle, 350, velocity, 0.2f, 1.0f / 60.0f);
  EXPECT_LT(angle, 10);
}

TEST(MathfTest, VectorSmoothDampReachesTarget) {
  glm::vec3 position(0), velocity(0);
  const glm::vec3 target(3, -4, 12);
  for (int frame = 0; frame < 300; ++frame) {
    position = math::smoothDamp(position, target, velocity, 0.3f, 1.0f / 60.0f);
    // The start is the origin and the target lies at length 13, so a longer position would mean an
    // overshoot.
    ASSERT_LE(glm::length(position), glm::length(target) + 1e-4f);
  }
  EXPECT_NEAR(glm::length(position - target), 0, 1e-3f);
}

TEST(MathfTest, PerlinNoiseStaysInUnitRangeAndIsSmooth) {
  // Started at the opposite ends, so the first sample replaces both. The spread is checked at the
  // end because a constant 0.5 would pass the range and smoothness checks.
  float lowest = 1, highest = 0;
  for (int i = -200; i < 200; ++i) {
    for (int j = -20; j < 20; ++j) {
      const float x = i * 0.173f, y = j * 0.291f + 1000.0f;
      const float n = math::perlinNoise(x, y);
      ASSERT_GE(n, 0.0f);
      ASSERT_LE(n, 1.0f);
      ASSERT_NEAR(math::perlinNoise(x + 0.001f, y), n, 0.01f);
      lowest = std::min(lowest, n);
      highest = std::max(highest, n);
    }
  }
  EXPECT_LT(lowest, 0.25f);
  EXPECT_GT(highest, 0.75f);
  // Gradient noise is zero at whole-number coordinates, which maps to the middle of the 0 to 1
  // range.
  EXPECT_NEAR(math::perlinNoise(3, 7), 0.5f, 1e-5f);
}

TEST(MathfTest, VectorHelpers) {
  EXPECT_NEAR(math::angle(glm::vec3(1, 0, 0), glm::vec3(0, 1, 0)), 90, 1e-4f);
  EXPECT_NEAR(math::angle(glm::vec3(1, 0, 0), glm::vec3(-2, 0, 0)), 180, 1e-4f);
  EXPECT_EQ(math::angle(glm::vec3(0), glm::vec3(1, 0, 0)), 0);
  // The sign follows the cross product against the axis: x × z points along -y, giving -90, and
  // swapping the vectors gives +90.
  EXPECT_NEAR(math::signedAngle(glm::vec3(1, 0, 0), glm::vec3(0, 0, 1), glm::vec3(0, 1, 0)), -90, 1e-4f);
  EXPECT_NEAR(math::signedAngle(glm::vec3(0, 0, 1), glm::vec3(1, 0, 0), glm::vec3(0, 1, 0)), 90, 1e-4f);
  EXPECT_EQ(math::projectOnPlane(glm::vec3(1, 2, 3), glm::vec3(0, 2, 0)), glm::vec3(1, 0, 3));
  // The direction need not be unit length: the dot product 4 divided by the squared length 4
  // leaves (0, 2, 0). A zero direction gives zero.
  EXPECT_EQ(math::project(glm::vec3(1, 2, 3), glm::vec3(0, 2, 0)), glm::vec3(0, 2, 0));
  EXPECT_EQ(math::project(glm::vec3(1, 2, 3), glm::vec3(0)), glm::vec3(0));
  EXPECT_NEAR(glm::length(math::clampMagnitude(glm::vec3(3, 4, 0), 2)), 2, 1e-5f);
  EXPECT_EQ(math::clampMagnitude(glm::vec3(0.3f, 0.4f, 0), 2), glm::vec3(0.3f, 0.4f, 0));
  // The factor 2 is clamped to 1, alpha included.
  EXPECT_EQ(math::lerp(Color(0, 0, 0, 1), Color(1, 1, 1, 0), 2), Color(1, 1, 1, 0));
}

TEST(MathfTest, ScalarHelpers) {
  // Zero counts as positive, so the result is 1 and not 0.
  EXPECT_EQ(math::sign(0), 1);
  EXPECT_EQ(math::sign(-0.5f), -1);
  EXPECT_EQ(math::smoothStep(0, 10, 0.5f), 5);
  EXPECT_EQ(math::smoothStep(0, 10, 2), 10);
  EXPECT_TRUE(math::approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(math::approximately(1.0f, 1.001f));
  EXPECT_TRUE(math::approximately(0.0f, 0.0f));
}

}  // namespace
}  // namespace ink
