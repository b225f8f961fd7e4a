// The player and camera rig register on the hub, which forgets them on every scene load and reload.
#include <gtest/gtest.h>

#include "engine/render/camera.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/data/player_settings.hpp"
#include "game/player/game_camera.hpp"
#include "tests/game/player/player_fixture.hpp"

namespace {

class PlayerRegistration : public PlayerTest {};

TEST_F(PlayerRegistration, TheChapterPlayerAndCameraRegisterWithTheStoredSensitivity) {
  startChapter();
  PlayerController& p = player();
  EXPECT_TRUE(p.sceneObject().compareTag("Player"));
  // The stored setting is on a smaller scale than the look code uses, by a factor of 10.
  EXPECT_FLOAT_EQ(p.Look().Sensitivity(), hub().PlayerSettings->Sensitivity * 10.0f);
  GameCamera* rig = hub().GameCamera.get();
  ASSERT_NE(rig, nullptr);
  ASSERT_NE(rig->Camera(), nullptr);
  EXPECT_TRUE(rig->Camera()->enabled());
  EXPECT_NE(rig->WeaponCamera(), nullptr);
  EXPECT_EQ(ink::Camera::main(), rig->Camera());
  EXPECT_NE(p.HeadContainer(), nullptr);
  EXPECT_NE(p.CameraParent(), nullptr);
  EXPECT_NE(p.WeaponParent(), nullptr);
  EXPECT_EQ(log.count(ink::LogLevel::Error), 0) << "the room, the player and its footstep folders load cleanly";
}

TEST_F(PlayerRegistration, LoadingAndReloadingForgetThePlayerAndCamera) {
  startChapter();
  hub().LoadScene(std::make_shared<GenericLoaderDataVO>("ChapterTwo", false));
  // No step runs between the request and these checks, so the hub must forget both at once and not
  // when the old scene goes away.
  EXPECT_EQ(hub().Player.get(), nullptr);
  EXPECT_EQ(hub().GameCamera.get(), nullptr);
  // The scene's name alone is not enough to wait for; the new player has to have registered too.
  ASSERT_TRUE(runUntil([this] { return activeScene() == "ChapterTwo" && hub().Player.get(); }, 400));
  EXPECT_NE(hub().GameCamera.get(), nullptr);
  hub().CurrentChapter = "ChapterTwo";
  hub().ReloadChapter();
  EXPECT_EQ(hub().Player.get(), nullptr);
  EXPECT_EQ(hub().GameCamera.get(), nullptr);
}

TEST_F(PlayerRegistration, APlayerStartsLockedUntilTheChapterFreesIt) {
  startChapter();
  // A fresh copy shows the starting state untouched by anything the scene did to the first player.
  ink::GameObject& copy = ink::instantiate(player().sceneObject());
  PlayerController* second = copy.getComponent<PlayerController>();
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(second->isLocked());
  EXPECT_TRUE(second->canJump());
  EXPECT_TRUE(second->canRunning());
  EXPECT_TRUE(second->canRun());
  // The newest player takes over the registration even though the first one still exists.
  EXPECT_EQ(hub().Player.get(), second);
}

TEST_F(PlayerRegistration, ADisposedPlayerClearsItsRegistration) {
  startChapter();
  // From here on player() must not be called, since it would dereference the null that the hub now
  // holds.
  player().Dispose();
  EXPECT_EQ(hub().Player.get(), nullptr);
}

TEST_F(PlayerRegistration, RunningWidensTheViewAndStoppingNarrowsItAgain) {
  startChapter();
  PlayerController& p = player();
  p.Unlock();
  p.AlwaysRunning();
  ink::Camera& camera = *hub().GameCamera->Camera();
  ink::Camera& weapon = *hub().GameCamera->WeaponCamera();
  placePlayer({0, 0.95f, -3.5f});
  script->axis("Vertical", 1);
  // Half a second at the running speed of 12 is at most 6 units, from z = −3.5 to 2.5.
  physicsSteps(25);  // still short of the far wall
  // The view eases from 64 towards 68, so the test accepts a value close to the end but never
  // beyond it.
  EXPECT_GT(camera.fieldOfView, 67.3f);
  EXPECT_LE(camera.fieldOfView, 68.0f);
  EXPECT_FLOAT_EQ(weapon.fieldOfView, camera.fieldOfView);
  // Axes at exactly 0 never count as running, even with running always on.
  script->axis("Vertical", 0);
  // The axis is released but running stays on, so the narrowing comes from the lack of input
  // alone. It is eased as well, hence the tolerance.
  physicsSteps(40);
  EXPECT_NEAR(camera.fieldOfView, 64.0f, 0.2f);
  EXPECT_NEAR(weapon.fieldOfView, 64.0f, 0.2f);
}

}  // namespace
