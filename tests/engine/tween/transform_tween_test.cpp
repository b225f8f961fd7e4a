// Transform shortcuts: moves, rotation modes, look-at, scales, shakes and punches.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/math/mathf.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "tests/engine/tween/tween_fixture.hpp"

namespace ink::test {
namespace {

// Checks the transform shortcuts by starting a tween on a real Transform, moving time on with step
// and reading back position, scale or rotation. SetUp makes the node after the base fixture has
// set up the engine and the tween module. Rotations are compared through the angle between
// quaternions, so that different Euler angles for one orientation count as equal. The seeded shake
// tests work on engines of their own instead of the fixture's.
class TransformTweenTest : public TweenTest {
 protected:
  void SetUp() override {
    TweenTest::SetUp();
    node = &GameObject::create("Node").transform();
  }
  Transform* node = nullptr;
};

// Position tweens end in float arithmetic, so vectors match when their difference is shorter than
// 1e-4 units.
MATCHER_P(NearVec, expected, "") { return glm::length(arg - expected) < 1e-4f; }

TEST_F(TransformTweenTest, MovesAndSingleAxes) {
  node->setPosition({1, 2, 3});
  tween::move(*node, {5, 2, 3}, 1.0f).setEase(Ease::Linear);
  step(0.5);
  EXPECT_THAT(node->position(), NearVec(glm::vec3(3, 2, 3)));
  step(0.5);
  // Three tweens run on one transform at the same time, so a single-axis tween must leave the
  // other axes alone: x stays at the 5 reached by the first move. World z and local y can be
  // checked together because the node has no parent.
  tween::moveZ(*node, 7.0f, 1.0f);
  tween::moveLocalY(*node, -1.0f, 1.0f);
  tween::scaleY(*node, 2.0f, 1.0f);
  step(1.0);
  EXPECT_THAT(node->position(), NearVec(glm::vec3(5, -1, 7)));
  EXPECT_THAT(node->localScale(), NearVec(glm::vec3(1, 2, 1)));
}

TEST_F(TransformTweenTest, ShortestRotationCrossesZero) {
  node->setLocalEulerAngles({0, 350, 0});
  // From 350 to 10 degrees the short way is 20 degrees through zero, so half way is 0. Blending
  // the plain numbers would give 180 instead.
  tween::rotateLocal(*node, glm::vec3(0, 10, 0), 1.0f).setEase(Ease::Linear);
  step(0.5);
  EXPECT_NEAR(quat::angle(node->localRotation(), quat::euler(0, 0, 0)), 0.0f, 0.05f);
  step(0.5);
  EXPECT_NEAR(quat::angle(node->localRotation(), quat::euler(0, 10, 0)), 0.0f, 0.05f);
}

TEST_F(TransformTweenTest, AddedRotationOf360TurnsOnceAround) {
  node->setLocalEulerAngles({0, 30, 0});
  const glm::quat start = node->localRotation();
  tween::rotateBy(*node, glm::vec3(0, 0, 360), 1.0f).setEase(Ease::Linear);
  step(0.25);
  EXPECT_NEAR(quat::angle(node->localRotation(), start * quat::euler(0, 0, 90)), 0.0f, 0.05f);
  // At half time the turn has covered 180 of its 360 degrees. Start and end are the same
  // orientation, so a tween that blended between those two alone would stand still here.
  step(0.25);
  EXPECT_NEAR(quat::angle(node->localRotation(), start), 180.0f, 0.05f) << "half way round";
  step(0.5);
  EXPECT_NEAR(quat::angle(node->localRotation(), start), 0.0f, 0.05f);
}

TEST_F(TransformTweenTest, LongSpinAndEndlessRestartingSpinner) {
  int turns = 0;
  tween::rotateBy(*node, glm::vec3(0, 0, 2160), 6.0f).setEase(Ease::Linear);
  // 2160 degrees in 6 seconds is 360 per second, so 1.5 seconds give 540 degrees, which is one
  // full turn and 180 more.
  step(1.5);
  EXPECT_NEAR(quat::angle(node->localRotation(), quat::euler(0, 0, 180)), 0.0f, 0.05f);
  step(4.5);

  Transform& spinner = GameObject::create("Spinner").transform();
  tween::rotateBy(spinner, glm::vec3(0, 0, 360), 5.0f)
      .setEase(Ease::Linear)
      .setLoops(kInfiniteLoops, LoopType::Restart)
      .onStepComplete([&] { ++turns; });
  // Sixty frames of 0.25 make 15 seconds, or three loops of 5 seconds, which stops exactly on a
  // loop boundary.
  for (int i = 0; i < 60; ++i) step(0.25);
  EXPECT_EQ(turns, 3);
  EXPECT_NEAR(quat::angle(spinner.localRotation(), glm::quat(1, 0, 0, 0)), 0.0f, 0.05f);
}

TEST_F(TransformTweenTest, EulerModeGoesBeyond360) {
  tween::rotateLocal(*node, glm::vec3(0, 720, 0), 1.0f, RotateMode::Euler).setEase(Ease::Linear);
  // An eighth of 720 degrees is 90. The two full turns survive because this mode does not shorten
  // the path.
  step(0.125);
  EXPECT_NEAR(quat::angle(node->localRotation(), quat::euler(0, 90, 0)), 0.0f, 0.05f);
}

TEST_F(TransformTweenTest, LookAtTurnsToFaceThePoint) {
  node->setPosition({1, 0, 1});
  tween::lookAt(*node, {1, 0, -5}, 0.5f);
  step(0.5);
  EXPECT_THAT(node->forward(), NearVec(glm::vec3(0, 0, -1)));
}

TEST_F(TransformTweenTest, ShakeEndsWhereItBeganAndMoves) {
  node->setLocalPosition({2, 1, 0});
  float farthest = 0.0f;
  Tween t = tween::shakeLocalPosition(*node, 1.0f, glm::vec3(0.5f, 0.5f, 0.0f)).onUpdate([&] {
    farthest = std::max(farthest, glm::length(node->localPosition() - glm::vec3(2, 1, 0)));
  });
  for (int i = 0; i < 60; ++i) step(1.0 / 60.0);
  EXPECT_FALSE(t.isActive());
  // The comparison is exact: the shake has to finish on the stored start position, without
  // rounding left over from its offsets.
  EXPECT_EQ(node->localPosition(), glm::vec3(2, 1, 0));
  EXPECT_GT(farthest, 0.1f);
  EXPECT_LE(farthest, glm::length(glm::vec3(0.5f, 0.5f, 0.0f)) + 1e-4f);
}

TEST_F(TransformTweenTest, SnappedShakeMovesInWholeUnits) {
  // The node starts at the origin, so offsets in whole units give whole positions, and rounding a
  // position must not change it.
  tween::shakePosition(*node, 1.0f, glm::vec3(3.0f), {.vibrato = 10, .randomness = 90, .snapping = true});
  for (int i = 0; i < 10; ++i) {
    step(0.1);
    const glm::vec3 p = node->position();
    EXPECT_EQ(p, glm::round(p));
  }
}

TEST_F(TransformTweenTest, RotationShakeAndPunchesReturn) {
  const glm::quat start = quat::euler(10, 20, 30);
  node->setLocalRotation(start);
  tween::shakeRotation(*node, 0.5f, glm::vec3(0, 0, 20));
  tween::punchScale(*node, glm::vec3(0.5f), 0.5f);
  tween::punchLocalPosition(*node, glm::vec3(0, 1, 0), 0.5f);
  // Half way through, the scale must differ from 1; otherwise the checks for a return to the start
  // would also pass for tweens that did nothing.
  step(0.25);
  EXPECT_NE(node->localScale(), glm::vec3(1.0f));
  step(0.25);
  EXPECT_NEAR(quat::angle(node->localRotation(), start), 0.0f, 0.01f);
  EXPECT_EQ(node->localScale(), glm::vec3(1.0f));
  EXPECT_EQ(node->localPosition(), glm::vec3(0.0f));
}

// The same seed gives the same shake; the path is drawn from the engine's random numbers.
std::vector<glm::vec3> shakeTrace(uint64_t seed) {
  EngineConfig config;
  config.seeded = true;
  config.seed = seed;
  Engine engine(config);
  installTweenModule(engine);
  Transform& t = GameObject::create("Shaken").transform();
  tween::shakePosition(t, 0.5f, 1.0f);
  std::vector<glm::vec3> trace;
  // Ten ticks of 0.05 span the shake's 0.5 seconds, so the trace covers the whole path.
  for (int i = 0; i < 10; ++i) {
    engine.tick(0.05);
    trace.push_back(t.position());
  }
  return trace;
}

TEST_F(TransformTweenTest, ShakeRepeatsUnderASeed) {
  EXPECT_EQ(shakeTrace(42), shakeTrace(42));
  // A different seed must change the path, which rules out a shake that ignores the random
  // numbers.
  EXPECT_NE(shakeTrace(42), shakeTrace(43));
}

}  // namespace
}  // namespace ink::test
