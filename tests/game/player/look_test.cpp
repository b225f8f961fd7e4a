// The look: the first motion dropped, sensitivity, the vertical clamp, the horizontal lock, the clamp reset.
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/math/mathf.hpp"
#include "game/player/character_look.hpp"
#include "tests/game/flow/flow_fixture.hpp"
#include "tests/game/player/player_fixture.hpp"

namespace {

class LookTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    body = &ink::GameObject::create("Body").transform();
    head = &ink::GameObject::create("Head").transform();
    head->setParent(body, false);
    look.Init(*body, *head);
  }
  // One frame with the look axes at (x, y), then the look runs as the player runs it.
  void frameWith(float x, float y) {
    script->axis("Mouse X", x).axis("Mouse Y", y);
    step();
    look.Rotation(*body, *head);
  }
  float yaw() const { return ink::quat::toEuler(body->localRotation()).y; }
  // Pitch as signed degrees, up positive.
  float pitchUp() const {
    float x = ink::quat::toEuler(head->localRotation()).x;
    if (x > 180.0f) x -= 360.0f;
    return -x;
  }
  float signedYaw() const {
    float y = yaw();
    return y > 180.0f ? y - 360.0f : y;
  }

  ink::Transform* body = nullptr;
  ink::Transform* head = nullptr;
  CharacterLook look;
};

TEST_F(LookTest, TheFirstMotionIsDroppedAndTheNextTurnsBySensitivityDegreesPerUnit) {
  frameWith(1, 0);
  EXPECT_NEAR(signedYaw(), 0.0f, 1e-3f);
  frameWith(1, 0);
  EXPECT_NEAR(signedYaw(), 3.0f, 1e-3f);
  look.SetSensitivity(5);
  frameWith(0, 2);
  EXPECT_NEAR(pitchUp(), 10.0f, 1e-3f) << "a positive look y raises the view";
  EXPECT_NEAR(signedYaw(), 3.0f, 1e-3f);
  EXPECT_EQ(engine->service<ink::Input>().cursorLock(), ink::CursorLockMode::Locked);
  EXPECT_FALSE(engine->service<ink::Input>().cursorVisible());
}

TEST_F(LookTest, ThePitchStopsAtTheVerticalClampBothWays) {
  frameWith(0, 1);  // dropped
  for (int i = 0; i < 40; ++i) frameWith(0, 10);
  EXPECT_NEAR(pitchUp(), 85.0f, 1e-2f);
  for (int i = 0; i < 80; ++i) frameWith(0, -10);
  EXPECT_NEAR(pitchUp(), -85.0f, 1e-2f);
}

TEST_F(LookTest, TheHorizontalLockHoldsTheYawAndReleasesItWithoutAJump) {
  frameWith(1, 0);  // dropped
  look.SetHorizontalClamp(30);
  look.HorizontalClampSetActive(true);
  for (int i = 0; i < 20; ++i) frameWith(1, 0);
  EXPECT_NEAR(signedYaw(), 30.0f, 1e-2f);
  for (int i = 0; i < 40; ++i) frameWith(-1, 0);
  EXPECT_NEAR(signedYaw(), -30.0f, 1e-2f);
  look.HorizontalClampSetActive(false);
  frameWith(0, 0);
  EXPECT_NEAR(signedYaw(), -30.0f, 1e-2f);
  frameWith(-1, 0);
  EXPECT_NEAR(signedYaw(), -33.0f, 1e-2f);
}

TEST_F(LookTest, ResettingTheVerticalClampRestoresTheConfiguredValue) {
  CharacterLook configured;
  configured.SetVerticalClamp(60);
  configured.Init(*body, *head);
  configured.SetVerticalClamp(10);
  EXPECT_FLOAT_EQ(configured.VerticalClamp(), 10.0f);
  configured.ResetVerticalClamp();
  EXPECT_FLOAT_EQ(configured.VerticalClamp(), 60.0f);
}

// The shipped player turns its body and both pitch nodes (head and hands) by two steps of the look per frame: with
// the stored sensitivity 0.3 (a look sensitivity of 3) a mouse motion of 10 pixels (1 on "Mouse X") turns 6 degrees.
class PlayerLook : public PlayerTest {};

TEST_F(PlayerLook, AMouseDeltaTurnsTwiceTheSensitivityInDegreesPerFrame) {
  startChapter();
  ASSERT_FALSE(player().isLocked());
  ASSERT_FLOAT_EQ(player().Look().Sensitivity(), 3.0f);
  auto yaw = [&] {
    float y = ink::quat::toEuler(player().node().localRotation()).y;
    return y > 180.0f ? y - 360.0f : y;
  };
  auto pitchOf = [](const ink::Transform& t) {
    float x = ink::quat::toEuler(t.localRotation()).x;
    return x > 180.0f ? x - 360.0f : x;
  };
  script->mouseMove({10, 0});
  physicsSteps(1);  // the first motion settles the pointer
  const float start = yaw();
  for (int i = 0; i < 3; ++i) {
    script->mouseMove({10, -5});
    physicsSteps(1);
  }
  EXPECT_NEAR(yaw() - start, 3 * 6.0f, 1e-2f);
  EXPECT_NEAR(pitchOf(*player().HeadContainer()), 3 * 3.0f, 1e-2f) << "half a unit down lowers the view 3 degrees";
  EXPECT_FLOAT_EQ(pitchOf(*player().HeadContainer()), pitchOf(*player().node().find("HandContainer")))
      << "the hands end the frame where the head is";
}

TEST(LookClamp, OneAxisIsClampedAndTheOtherKept) {
  struct Case {
    glm::vec3 euler;
    int axis;
    float limit;
    float expected;
  };
  const Case cases[] = {{{50, 0, 0}, 0, 30, 30}, {{-50, 0, 0}, 0, 30, -30}, {{20, 0, 0}, 0, 30, 20},
                        {{0, 100, 0}, 1, 45, 45}, {{0, -10, 0}, 1, 45, -10}};
  for (const Case& c : cases) {
    glm::quat q = glm::normalize(CharacterLook::ClampAxis(ink::quat::euler(c.euler), c.axis, c.limit));
    float angle = ink::quat::toEuler(q)[c.axis];
    if (angle > 180.0f) angle -= 360.0f;
    EXPECT_NEAR(angle, c.expected, 1e-3f) << c.euler.x << "," << c.euler.y;
  }
}

}  // namespace
