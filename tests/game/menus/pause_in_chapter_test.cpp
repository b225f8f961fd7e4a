// The pause menu over a chapter: the player, the camera rig, the crosshair and the objective panel it reaches.
#include <gmock/gmock.h>

#include "engine/render/camera.hpp"
#include "game/hud/main_crosshair_controller.hpp"
#include "game/hud/objective_data_vo.hpp"
#include "game/hud/objectives_controller.hpp"
#include "game/player/game_camera.hpp"
#include "game/player/player_controller.hpp"
#include "tests/game/menus/pause_fixture.hpp"

namespace {

// Adds a loaded chapter to the booted game, so that the hub has a live player and camera rig for
// the menu to act on.
class PauseInChapter : public PauseTest {
 protected:
  void SetUp() override {
    PauseTest::SetUp();
    ASSERT_TRUE(engine->scenes().loadScene("ChapterOne"));
    // Both are registered some frames after the load. The tests dereference them unchecked, so the
    // setup stops here if either is still absent after 30 frames.
    ASSERT_TRUE(runUntil([] { return hub().Player.get() && hub().GameCamera.get(); }, 30));
    frames(2);
    player().Unlock();  // as the chapter script does once control returns to the player
  }
  static PlayerController& player() { return *hub().Player.get(); }
  static ObjectivesController* objectivePanel() { return shown<ObjectivesController>(UIConstants::UI_LAYER_OBJECTIVE); }
};

TEST_F(PauseInChapter, ThePlayerIsLockedWhilePausedAndFreedWhenTheMenuHasGone) {
  // Needed before the pause input is accepted; openMenu() calls the hub directly and does without
  // it.
  hub().UnlockPause();
  script->tap("escape");
  frames(2);
  EXPECT_TRUE(player().isLocked());
  seconds(0.6);
  script->tap("escape");
  frames(2);
  EXPECT_TRUE(player().isLocked()) << "still locked while the menu leaves";
  seconds(0.6);
  EXPECT_FALSE(player().isLocked());

  // The same round again through the Resume control, which must free the player as the key does.
  GameMenuController& m = openMenu();
  clickButton(m.ResumeBtn);
  seconds(0.6);
  EXPECT_FALSE(player().isLocked());
  EXPECT_EQ(input().cursorLock(), ink::CursorLockMode::Locked);
}

TEST_F(PauseInChapter, SensitivityAndHighDynamicRangeReachThePlayerAndBothCameras) {
  GameCamera& rig = *hub().GameCamera.get();
  GameMenuController& m = openMenu();

  m.m_Sensitivity->setValue(0.5f);
  // The look works on a different scale from the slider: 0.5 on the slider arrives as 5.0.
  EXPECT_FLOAT_EQ(player().Look().Sensitivity(), 5.0f);
  // Off and then on, so each camera is seen to follow in both directions.
  m.m_HDR->setIsOn(false);
  EXPECT_FALSE(rig.Camera()->allowHDR);
  EXPECT_FALSE(rig.WeaponCamera()->allowHDR);
  m.m_HDR->setIsOn(true);
  EXPECT_TRUE(rig.Camera()->allowHDR);
  EXPECT_TRUE(rig.WeaponCamera()->allowHDR);
}

TEST_F(PauseInChapter, TheCrosshairSwitchRemovesAndRestoresTheCrosshairAtOnce) {
  hub().ShowCrosshair();
  frames(1);
  ASSERT_NE(hub().Crosshair(), nullptr);
  GameMenuController& m = openMenu();
  m.m_Crosshair->setIsOn(false);
  // The removal is checked a frame later, while the return below must be visible in the same
  // frame.
  frames(1);
  EXPECT_EQ(hub().Crosshair(), nullptr);
  m.m_Crosshair->setIsOn(true);
  EXPECT_NE(hub().Crosshair(), nullptr);
}

TEST_F(PauseInChapter, PausingPinsTheCurrentObjectiveAndUnpausingRemovesItAtOnce) {
  hub().ShowObjective(ObjectiveDataVO::Create("New Objective:", "FIND THE EXIT", "", 4.0f, false));
  seconds(0.6);
  ObjectivesController* first = objectivePanel();
  ASSERT_NE(first, nullptr);

  hub().Pause();
  seconds(0.6);  // the old panel leaves at once, then the pinned one comes in
  ObjectivesController* pinned = objectivePanel();
  ASSERT_NE(pinned, nullptr);
  EXPECT_NE(pinned, first);
  EXPECT_EQ(pinned->Data()->Header, "Current Objective:");
  EXPECT_TRUE(pinned->Data()->IsCurrentObjective);
  // Longer than the 4.0 the objective was created with, so an ordinary panel would have left by
  // now.
  seconds(5.0);
  EXPECT_EQ(objectivePanel(), pinned) << "a pinned objective stays while paused";

  hub().Unpause();
  // Long enough for the menu's half-second exit too, so both panels can be checked together.
  seconds(0.55);
  EXPECT_EQ(objectivePanel(), nullptr);
  EXPECT_EQ(menu(), nullptr);
}

TEST_F(PauseInChapter, PausingBeforeAnyObjectiveShowsNoPanel) {
  openMenu();
  EXPECT_EQ(objectivePanel(), nullptr);
}

}  // namespace
