// The collectable pop-up and the audio-log panel, over a chapter with its player.
#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "framework/ui/ui_manager.hpp"
#include "game/audio/audio_object.hpp"
#include "game/hud/audio_log_modal_controller.hpp"
#include "game/hud/collectable_modal_controller.hpp"
#include "tests/game/player/player_fixture.hpp"
#include "tests/game/support/screens.hpp"

namespace {

constexpr const char* kSheet = "UI/ChapterOneCollectables/ChapterOneCollectables";
constexpr const char* kKeys = "Audio/SFX/SFX_Keys_Pickup_01";

class ModalsTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    startChapter();
    player().Lock();
  }
  std::vector<CollectableModalController*> popUps() { return allShownIn<CollectableModalController>("MODAL"); }
  // Counts the voices lent out with the clip at `path`. Clip is tested before its path is read,
  // since a voice may have none.
  int sounding(const std::string& path) const {
    int n = 0;
    for (AudioObject* v : engine->world().findObjectsOfType<AudioObject>(true))
      if (v->IsLent() && v->Clip && v->Clip->path() == path) ++n;
    return n;
  }
  // Shows the panel directly through the UI manager, with the tape's position in its data; the
  // distance to the player is measured from there.
  AudioLogModalController& panel(const glm::vec3& tapeAt) {
    auto* shown = hub().UIManager->Show<AudioLogModalController>(AudioLogModalController::ASSET_KEY, "MODAL",
                                                                 AudioLogDataVO::Create("Fendo Larrabee", "One.\n\nTwo.", tapeAt));
    return *shown;
  }
  float alpha(AudioLogModalController& modal) { return modal.getComponent<ink::ui::CanvasGroup>()->alpha(); }
  // Steps of 0.02 s until `seconds` have passed since `start`.
  void runTo(float start, float seconds) {
    while (now() - start < seconds - 1e-4f) physicsSteps(1);
  }
};

// Two pop-ups overlap, the second starting about 0.6 s after the first, to show that each runs on
// its own clock. One lasts 2.5 s: it is at full size by 0.6 s, starts to leave at 2 s and is gone
// by 2.54 s.
TEST_F(ModalsTest, APopUpSpringsInWithItsSoundRestsAndIsGoneTwoAndAHalfSecondsAfterItsStart) {
  hub().ShowCollectable(CollectableDataVO::Create(kKeys, kSheet, "collectable_keys"));
  const float first = now();
  EXPECT_EQ(sounding(kKeys), 1);
  ASSERT_EQ(popUps().size(), 1u);
  CollectableModalController& a = *popUps()[0];
  ASSERT_NE(a.Picture(), nullptr);
  EXPECT_EQ(a.Picture()->rectTransform().sizeDelta(), glm::vec2(256, 256)) << "the picture at its own size";
  EXPECT_EQ(a.Picture()->rectTransform().localScale(), glm::vec3(0.0f));
  EXPECT_EQ(a.Picture()->color().a, 0.0f);

  runTo(first, 0.6f);
  hub().ShowCollectable(CollectableDataVO::Create("", kSheet, "collectable_gear"));  // a second find, silent
  const float second = now();
  EXPECT_EQ(sounding(kKeys), 1) << "an empty sound path plays nothing";
  ASSERT_EQ(popUps().size(), 2u);
  EXPECT_NEAR(a.Picture()->rectTransform().localScale().x, 1.0f, 1e-3f);
  EXPECT_NEAR(a.Picture()->color().a, 1.0f, 1e-3f);
  runTo(first, 1.98f);
  EXPECT_NEAR(a.Picture()->rectTransform().localScale().x, 1.0f, 1e-3f) << "the exit begins at 2 s";
  runTo(first, 2.3f);
  EXPECT_LT(a.Picture()->color().a, 0.5f);
  runTo(first, 2.54f);
  ASSERT_EQ(popUps().size(), 1u) << "the first is gone at 2.5 s";
  // About 3.0 s after the first pop-up's start, so the second has outlived it and was not removed
  // along with it.
  runTo(second, 2.4f);
  EXPECT_EQ(popUps().size(), 1u);
  runTo(second, 2.54f);
  EXPECT_TRUE(popUps().empty()) << "the second leaves 2.5 s after its own start";
}

// The sound and the picture are handled apart: a sprite name that the sheet lacks costs the pop-up
// but not the pickup sound.
TEST_F(ModalsTest, APictureMissingFromItsSheetShowsNothingButItsSoundStillPlays) {
  hub().ShowCollectable(CollectableDataVO::Create(kKeys, kSheet, "collectable_teapot"));
  EXPECT_EQ(sounding(kKeys), 1);
  EXPECT_TRUE(popUps().empty());
  physicsSteps(2);
  // Searches by the base controller type, so a half-built pop-up of whatever kind left in the
  // layer would be found too.
  EXPECT_TRUE(allShownIn<QEL::UI::BaseUIController>("MODAL").empty());
}

// Moves the player around a tape 2 units ahead on z. Going back 14.1 units makes the distance 2 +
// 14.1 = 16.1, just over the limit of 15.
TEST_F(ModalsTest, TheTranscriptFadesOutBeyondFifteenUnitsBackInOnReturnAndPlaysOutFromWhereItIs) {
  AudioLogModalController& modal = panel(player().node().position() + glm::vec3(0, 0, 2));
  EXPECT_EQ(modal.getComponentInChildren<ink::ui::Text>()->text(), "Fendo Larrabee");
  EXPECT_EQ(alpha(modal), 0.0f);
  // 26 steps of 0.02 s make 0.52 s, just past the half-second fade.
  physicsSteps(26);
  EXPECT_NEAR(alpha(modal), 1.0f, 1e-3f);

  const glm::vec3 near = player().node().position();
  placePlayer(near + glm::vec3(0, 0, -14.1f));  // 16.1 units from the tape
  physicsSteps(1);
  EXPECT_FALSE(modal.IsInRange());
  // With the step before, 14 steps or 0.28 s of the fade have run, so alpha is partly down; 13
  // more bring it to 0.54 s and to zero.
  physicsSteps(13);
  EXPECT_GT(alpha(modal), 0.05f) << "a half-second fade, not a cut";
  physicsSteps(13);
  EXPECT_NEAR(alpha(modal), 0.0f, 1e-3f);
  placePlayer(near);
  physicsSteps(27);
  EXPECT_NEAR(alpha(modal), 1.0f, 1e-3f);

  placePlayer(near + glm::vec3(0, 0, -14.1f));
  // 0.8 s out of range leaves alpha at 0, so the play-out begins with nothing left to fade and
  // must still finish and dispose the panel.
  physicsSteps(40);
  ink::Ref<AudioLogModalController> alive(&modal);
  modal.PlayOut();
  placePlayer(near);  // crossing back while it leaves does not stop it leaving
  physicsSteps(27);
  EXPECT_FALSE(alive) << "played out from alpha 0 and disposed";
}

// Runs 30 steps, or 0.6 s, without a player: a warning on each step would count 30, and the
// entrance fade still has to reach full alpha.
TEST_F(ModalsTest, WithoutAPlayerThePanelWarnsOnceAndStays) {
  AudioLogModalController& modal = panel({0, 0, 0});
  hub().Player = nullptr;
  // Drops what was logged earlier, so the count covers only the steps without a player.
  log.clear();
  physicsSteps(30);
  EXPECT_EQ(log.count("The audio-log modal has no player"), 1);
  EXPECT_NEAR(alpha(modal), 1.0f, 1e-3f);
}

}  // namespace
