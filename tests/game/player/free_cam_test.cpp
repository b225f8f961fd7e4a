// The free camera: F1 there and back, the speed keys, Q and E, and what ends the mode.
#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "engine/math/mathf.hpp"
#include "game/flow/generic_loader_data_vo.hpp"
#include "game/player/free_cam_controller.hpp"
#include "game/player/game_camera.hpp"
#include "tests/game/player/player_fixture.hpp"

namespace {

// Runs in the loaded chapter, whose own activator object listens for F1; the tests press keys and
// do not add the controller themselves.
class FreeCamTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    startChapter();
    ASSERT_EQ(engine->world().findObjectsOfType<FreeCamActivator>().size(), 1u) << "the room has its F1 switch";
  }
  ink::Transform& camera() { return hub().GameCamera->node(); }
  // Looked up anew on each call, because the controller exists only while the mode is on; the
  // result is null before F1 and after the mode ends.
  FreeCamController* flying() { return camera().gameObject().getComponent<FreeCamController>(); }
  void tap(const char* key) {
    script->tap(key);
    physicsSteps(2);
  }
};

TEST_F(FreeCamTest, F1FliesTheCameraFromWhereItWasAndPutsItBackUnderThePlayer) {
  ink::Transform* parent = camera().parent();
  // Turning the body and pitching the head gives the camera a tilted view first, so the level
  // rotation checked after F1 must come from a reset.
  player().node().setEulerAngles({0.0f, 70.0f, 0.0f});
  player().HeadContainer()->setLocalEulerAngles({30.0f, 0.0f, 0.0f});
  const glm::vec3 where = camera().position();
  tap("f1");
  ASSERT_TRUE(hub().isFreeCam());
  EXPECT_EQ(camera().parent(), nullptr);
  EXPECT_LT(glm::distance(camera().position(), where), 1e-4f);
  EXPECT_LT(ink::quat::angle(camera().rotation(), glm::quat(1, 0, 0, 0)), 1e-3f) << "level, facing forward";
  ASSERT_NE(flying(), nullptr);
  EXPECT_TRUE(player().isLocked());
  EXPECT_FALSE(hub().GameCamera->WeaponCamera()->gameObject().activeSelf());

  player().Unlock();  // the mode's end unlocks the player whatever happened meanwhile
  player().Lock();
  tap("f1");
  EXPECT_FALSE(hub().isFreeCam());
  EXPECT_EQ(camera().parent(), parent);
  EXPECT_LT(glm::length(camera().localPosition()), 1e-5f);
  EXPECT_LT(ink::quat::angle(camera().localRotation(), glm::quat(1, 0, 0, 0)), 1e-3f);
  EXPECT_EQ(flying(), nullptr);
  EXPECT_FALSE(player().isLocked());
  EXPECT_TRUE(hub().GameCamera->WeaponCamera()->gameObject().activeSelf());
}

TEST_F(FreeCamTest, TheSpeedKeysStopAtTheirLimitsAndSaySo) {
  tap("f1");
  // The speed starts at 15 and drops by 1 per press: the twelfth press reports 3 and the
  // thirteenth reaches the floor of 2.
  for (int i = 0; i < 13; ++i) tap("1");
  EXPECT_FLOAT_EQ(flying()->moveSpeed, 2.0f);
  EXPECT_TRUE(log.contains("Velocidad de cámara reducida a: 3"));
  tap("1");
  EXPECT_FLOAT_EQ(flying()->moveSpeed, 2.0f);
  // One message comes from the thirteenth press and one from the fourteenth, so a press at the
  // limit still reports the speed.
  EXPECT_EQ(log.count("Velocidad de cámara reducida a: 2"), 2) << "a press at the floor stays there";
  // 48 presses lead from 2 to 50; the last two press against the ceiling.
  for (int i = 0; i < 50; ++i) tap("2");
  EXPECT_FLOAT_EQ(flying()->moveSpeed, 50.0f);
  EXPECT_TRUE(log.contains("Velocidad de cámara aumentada a: 50"));
}

TEST_F(FreeCamTest, QAndEHeldTogetherGoDown) {
  tap("f1");
  const float start = camera().position().y;
  script->press("q").press("e");
  physicsSteps(10);
  script->release("q").release("e");
  physicsSteps(1);
  // Speed 15 over ten steps of 0.02 s is 3 units down, so the two keys do not cancel out. The
  // tolerance covers about one step of travel, 0.3 units.
  EXPECT_NEAR(camera().position().y, start - 15.0f * 10.0f * kDt, 0.35f);
}

TEST_F(FreeCamTest, WithoutACameraItStaysOffAndALoadEndsIt) {
  tap("f1");
  ASSERT_TRUE(hub().isFreeCam());
  hub().LoadScene(std::make_shared<GenericLoaderDataVO>("ChapterOne", false));
  // Checked without a physics step in between: the mode ends within the LoadScene call itself.
  EXPECT_FALSE(hub().isFreeCam()) << "a load ends the mode";
  hub().GameCamera.reset();
  // Cleared so that the count below covers the toggle alone.
  log.clear();
  hub().ToggleFreeCam();
  EXPECT_FALSE(hub().isFreeCam());
  EXPECT_EQ(log.count(ink::LogLevel::Warning), 1);
}

}  // namespace
