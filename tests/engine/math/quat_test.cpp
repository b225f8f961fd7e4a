/*
 * Pins down the conventions and edge cases of the quaternion helpers: angles in degrees, +Z
 * forward, +Y up, and Euler rotations applied in a fixed order. Rotations are compared by the
 * angle between them, while directions are compared component by component after a rotation has
 * been applied. Tables hold the exact cases, and seeded random sweeps check the properties that
 * must hold for arbitrary input. Zero vectors, opposite directions and straight up or down get
 * cases of their own, because no single rotation is implied there.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/math/mathf.hpp"
#include "engine/math/random.hpp"

namespace ink {
namespace {

constexpr glm::vec3 kRight{1, 0, 0}, kUp{0, 1, 0}, kForward{0, 0, 1};

void expectVec(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-5f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A quaternion and its negation describe the same rotation, so comparing components would fail on
// a mere change of sign. The angle between them is near zero in both cases.
void expectSameRotation(const glm::quat& a, const glm::quat& b, float toleranceDegrees = 1e-2f) {
  EXPECT_LT(quat::angle(a, b), toleranceDegrees);
}

TEST(QuatTest, EulerAppliesZThenXThenY) {
  // Each pair of rotations is chosen so that the opposite order would give a different vector.
  const struct {
    glm::vec3 euler, input, expected;
  } cases[] = {
      {{0, 90, 0}, kForward, kRight},
      {{90, 0, 0}, kForward, -kUp},  // positive pitch looks down
      {{0, 0, 90}, kRight, kUp},
      {{90, 90, 0}, kForward, -kUp},   // X before Y
      {{0, 90, 90}, kRight, kUp},      // Z before Y
      {{90, 0, 90}, kRight, kForward}, // Z before X
      {{0, 180, 0}, kForward, -kForward},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
    // Traced for {90, 90, 0}: X first turns forward to -up, and Y then leaves it there. With Y
    // first, forward would become right, which X does not move.
    expectVec(quat::euler(c.euler) * c.input, c.expected);
  }
}

TEST(QuatTest, ToEulerRoundTripsForPitchInsideTheGimbalLimits) {
  const glm::vec3 cases[] = {{0, 0, 0},     {10, 20, 30},       {-45, 200, -170}, {89, 359, 1},
                             {-89.5f, -10, 720}, {30, 0, 180}, {0, 180, 180},    {-1, -1, -1}};
  for (const auto& e : cases) {
    SCOPED_TRACE(testing::Message() << e.x << "," << e.y << "," << e.z);
    // Angles come back wrapped into one turn, so inputs outside it return as different numbers:
    // -45 as about 315, and 720 as about 0.
    const glm::vec3 back = quat::toEuler(quat::euler(e));
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0.0f);
      // The upper end is excluded: a tiny negative angle plus 360 rounds to exactly 360 in float,
      // which has to come back as 0 instead.
      EXPECT_LT(back[i], 360.0f);
      // Compares modulo a full turn, so 315 against -45 counts as no difference.
      EXPECT_NEAR(math::deltaAngle(back[i], e[i]), 0, 2e-2f);
    }
  }
}

TEST(QuatTest, EulerOfToEulerGivesTheSameRotation) {
  Random random(17);
  for (int i = 0; i < 500; ++i) {
    const glm::vec3 axis = random.onUnitSphere();
    const glm::quat q = quat::angleAxis(random.range(-360.0f, 360.0f), axis);
    // Compares rotations and not angles, since more than one set of Euler angles gives the same
    // rotation.
    expectSameRotation(quat::euler(quat::toEuler(q)), q);
  }
  // Straight up or down the roll folds into yaw.
  const glm::quat down = quat::euler(90, 30, 20);
  // At a pitch of 90 yaw and roll turn about the same vertical axis in opposite senses, so only
  // their difference survives: yaw 30 and roll 20 come back as yaw 10 and roll 0.
  const glm::vec3 e = quat::toEuler(down);
  EXPECT_NEAR(e.x, 90, 1e-2f);
  EXPECT_EQ(e.z, 0);
  expectSameRotation(quat::euler(e), down);
  expectSameRotation(quat::euler(quat::toEuler(quat::euler(-90, 10, 0))), quat::euler(-90, 10, 0));
}

TEST(QuatTest, LookRotationCases) {
  expectSameRotation(quat::lookRotation(kForward), glm::quat(1, 0, 0, 0));
  expectSameRotation(quat::lookRotation(kRight), quat::euler(0, 90, 0));
  expectSameRotation(quat::lookRotation(-kForward), quat::euler(0, 180, 0));
  // The direction need not be of unit length. This one rises 45 degrees, which is a negative pitch
  // because positive pitch looks down.
  expectSameRotation(quat::lookRotation({0, 1, 1}), quat::euler(-45, 0, 0));
  expectSameRotation(quat::lookRotation(kForward, kRight), quat::euler(0, 0, -90));
  // A zero direction has nothing to look along and gives the identity.
  expectSameRotation(quat::lookRotation({0, 0, 0}), glm::quat(1, 0, 0, 0));
  // Up along forward: any roll will do, but forward must still be right.
  expectVec(quat::lookRotation(-kUp) * kForward, -kUp);
  expectVec(quat::lookRotation(kUp * 3.0f) * kForward, kUp);
}

TEST(QuatTest, LookRotationKeepsUpAsCloseAsPossible) {
  Random random(23);
  for (int i = 0; i < 200; ++i) {
    const glm::vec3 forward = random.onUnitSphere() * 2.0f;
    const glm::vec3 up = random.onUnitSphere();
    // Within about 8 degrees of parallel, forward and up barely define a plane, so the checks
    // below would mostly measure rounding error.
    if (std::abs(glm::dot(glm::normalize(forward), up)) > 0.99f) continue;
    const glm::quat q = quat::lookRotation(forward, up);
    expectVec(q * kForward, glm::normalize(forward), 1e-4f);
    const glm::vec3 rotatedUp = q * kUp;
    EXPECT_NEAR(glm::dot(rotatedUp, glm::normalize(forward)), 0, 1e-4f);
    EXPECT_NEAR(glm::dot(glm::cross(glm::normalize(forward), up), rotatedUp), 0, 1e-4f);  // in the forward-up plane
    // Being in the plane and at right angles to forward still leaves two opposite answers; the
    // sign picks the one on the side of the requested up.
    EXPECT_GT(glm::dot(rotatedUp, up), 0);
  }
}

TEST(QuatTest, FromToRotationMapsFromOntoTo) {
  const struct {
    glm::vec3 from, to;
  } cases[] = {{kRight, kUp}, {kForward, {1, 1, 0}}, {kUp, -kUp}, {kRight * 4.0f, -kRight}, {kForward, kForward}};
  for (const auto& c : cases) {
    // Lengths do not matter to the rotation, so both sides are normalized before comparing. For
    // opposite directions such as up and -up any perpendicular axis will do, and only the mapped
    // vector is checked.
    expectVec(quat::fromToRotation(c.from, c.to) * glm::normalize(c.from), glm::normalize(c.to), 1e-5f);
  }
  expectSameRotation(quat::fromToRotation({0, 0, 0}, kUp), glm::quat(1, 0, 0, 0));
}

// The factor is held to 0..1, so 2 gives b and -1 gives a. Halfway between yaw 10 and yaw 70 is
// 40; the long way round would pass through 220 instead.
TEST(QuatTest, InterpolationClampsAndTakesTheShortWay) {
  const glm::quat a = quat::euler(0, 10, 0), b = quat::euler(0, 70, 0);
  expectSameRotation(quat::slerp(a, b, 2), b);
  expectSameRotation(quat::slerp(a, b, -1), a);
  expectSameRotation(quat::slerp(a, b, 0.5f), quat::euler(0, 40, 0));
  expectSameRotation(quat::lerp(a, b, 3), b);
  expectSameRotation(quat::lerp(a, -b, 0.5f), quat::euler(0, 40, 0));  // -b is the same rotation as b
  expectSameRotation(quat::slerp(a, -b, 0.5f), quat::euler(0, 40, 0));
  // Blending the components alone would leave a length of about 0.97 here, so lerp has to
  // normalize its result.
  EXPECT_NEAR(glm::length(quat::lerp(a, b, 0.3f)), 1, 1e-6f);
}

TEST(QuatTest, RotateTowardsStepsAndStops) {
  const glm::quat from = quat::euler(0, 0, 0), to = quat::euler(0, 90, 0);
  const glm::quat step = quat::rotateTowards(from, to, 10);
  EXPECT_NEAR(quat::angle(from, step), 10, 1e-3f);
  EXPECT_NEAR(quat::angle(step, to), 80, 1e-3f);
  expectSameRotation(quat::rotateTowards(from, to, 200), to);
  glm::quat current = from;
  // Nine steps of 10 degrees cover the 90 and the tenth has nothing left to do. The comparison is
  // exact, so the last step must land on the target itself without leftover rounding error.
  for (int i = 0; i < 10; ++i) current = quat::rotateTowards(current, to, 10);
  EXPECT_EQ(current, to);
}

TEST(QuatTest, AngleBetweenRotations) {
  EXPECT_NEAR(quat::angle(glm::quat(1, 0, 0, 0), quat::euler(0, 90, 0)), 90, 1e-4f);
  // The shorter way across zero counts: 20 degrees, not 340.
  EXPECT_NEAR(quat::angle(quat::euler(0, 350, 0), quat::euler(0, 10, 0)), 20, 1e-3f);
  EXPECT_NEAR(quat::angle(quat::euler(10, 0, 0), -quat::euler(10, 0, 0)), 0, 1e-4f);
  // The cosine of half this angle differs from 1 by about 4e-9, which float cannot hold, so an
  // arccosine of the dot product would report 0 and miss the tolerance.
  EXPECT_NEAR(quat::angle(glm::quat(1, 0, 0, 0), quat::angleAxis(0.01f, kUp)), 0.01f, 1e-4f);
  expectSameRotation(quat::inverse(quat::euler(20, 30, 40)) * quat::euler(20, 30, 40), glm::quat(1, 0, 0, 0));
}

}  // namespace
}  // namespace ink
