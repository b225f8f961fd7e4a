// Hurt borders: series of hits and their relax time, silent hits, the fade and a hit during it, and the fatal hit
// that blacks out, plays the death sound and has the hub reload the chapter in silence.
#include <gtest/gtest.h>

#include "engine/audio/audio_listener.hpp"
#include "engine/core/world.hpp"
#include "game/audio/audio_object.hpp"
#include "game/flow/generic_loader_controller.hpp"
#include "game/flow/screen_blocker_controller.hpp"
#include "game/hud/main_crosshair_controller.hpp"
#include "game/player/game_camera.hpp"
#include "game/player/hurt_borders_controller.hpp"
#include "tests/game/player/player_fixture.hpp"

namespace {

// Sends hits through the hub, as the game does, and reads the result from the borders, the pooled
// voices, the camera and the hub's death state.
class HurtBordersTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    startChapter();
  }
  // Asks the hub on each call, because a clear or a reload removes the view and a later hit
  // creates a new one. It must not be called while the hub has none.
  HurtBordersController& borders() { return *hub().HurtBorders(); }
  int bordersShown() {
    int shown = 0;
    // Each border adds 1 if it is enabled and not fully transparent, so one that has faded out is
    // not counted.
    for (const auto& border : borders().m_Borders) shown += border->enabled() && border->color().a > 0.0f;
    return shown;
  }
  // Counts the voices currently lent out whose clip path contains the given folder; a voice that
  // has been handed back no longer counts, which is how the end of a sound is noticed.
  int voicesOf(std::string_view folder) const {
    int n = 0;
    for (AudioObject* v : engine->world().findObjectsOfType<AudioObject>(true))
      n += v->IsLent() && v->Clip && v->Clip->path().find(folder) != std::string::npos;
    return n;
  }
  void hit(bool silent = false) { hub().ShowHurtBorder(silent); }
  // The added 0.5 rounds to the nearest step: 1.9 / 0.02 can land just under 95, and plain
  // truncation would then lose a step.
  void seconds(float s) { physicsSteps(static_cast<int>(s / kDt + 0.5f)); }
};

TEST_F(HurtBordersTest, HitsLessThanTwoSecondsApartAddUpAndLongerGapsStartAgain) {
  hit();
  ASSERT_EQ(borders().HitMax(), 5);
  seconds(1.9f);
  hit();
  EXPECT_EQ(borders().HitCount(), 2);
  EXPECT_EQ(bordersShown(), 2);
  seconds(2.1f);
  EXPECT_EQ(borders().HitCount(), 0) << "the series has ended";
  hit();
  EXPECT_EQ(borders().HitCount(), 1);
  seconds(2.1f);
  // 2.1 s after the previous hit the series has ended and its border is fading, so this hit
  // arrives in the middle of the fade.
  hit();
  EXPECT_EQ(borders().HitCount(), 1);
  EXPECT_EQ(bordersShown(), 1) << "a hit during the fade starts again at one border";
  // 1.6 s is still inside the new hit's two seconds, so if the border vanished now, the old fade
  // would be to blame.
  seconds(1.6f);
  EXPECT_EQ(bordersShown(), 1) << "the stopped fade does not hide the new border";
}

TEST_F(HurtBordersTest, AHitShakesTheCameraAndPulsesItsBordersAndASilentOneMakesNoSound) {
  ink::Transform& camera = hub().GameCamera->node();
  hit(true);
  EXPECT_EQ(voicesOf("Tobrel/Hurt"), 0);
  float farthest = 0.0f, largest = 1.0f;
  for (int i = 0; i < 25; ++i) {
    physicsSteps(1);
    farthest = std::max(farthest, glm::length(camera.localPosition()));
    largest = std::max(largest, borders().m_Borders[0]->transform().localScale().x);
  }
  EXPECT_GT(farthest, 0.05f);
  // The shake moves each axis by at most 0.25, so the farthest point is a corner at 0.25 × √3,
  // about 0.43.
  EXPECT_LE(farthest, 0.25f * std::sqrt(3.0f) + 1e-3f);
  EXPECT_NEAR(largest, 1.005f, 1e-3f);
  seconds(1.0f);
  EXPECT_LT(glm::length(camera.localPosition()), 1e-4f) << "the shake ends where it started";
  hit();
  EXPECT_EQ(voicesOf("Tobrel/Hurt"), 1);
}

TEST_F(HurtBordersTest, FourSilentHitsAtOnceAreSurvived) {
  for (int i = 0; i < 4; ++i) hit(true);
  EXPECT_EQ(bordersShown(), 4);
  EXPECT_FALSE(hub().isDead);
}

TEST_F(HurtBordersTest, TheSixthHitBlacksOutAndTheChapterReloadsInSilenceASecondAfterTheDeathSound) {
  // HitMax is 5: five hits in one series fill it and are survived, and the sixth is fatal. No time
  // passes between them, so they all add up.
  for (int i = 0; i < 5; ++i) hit(true);
  EXPECT_FALSE(hub().isDead);
  hit();
  EXPECT_TRUE(hub().isDead);
  EXPECT_EQ(voicesOf("Tobrel/Death"), 1);
  // The fatal hit is not silent, yet it plays the death sound in place of a hurt sound.
  EXPECT_EQ(voicesOf("Tobrel/Hurt"), 0);
  hit();
  EXPECT_EQ(voicesOf("Tobrel/Death"), 1) << "hits after the fatal one change nothing";
  seconds(0.2f);
  EXPECT_FLOAT_EQ(borders().m_BlackImage->color().a, 1.0f);
  EXPECT_FLOAT_EQ(hub().ScreenBlocker()->m_Blocker->alpha(), 1.0f);
  seconds(0.35f);
  EXPECT_FALSE(hub().Crosshair()->m_Crosshair->gameObject().activeSelf()) << "faded out with the crosshair's own fade";

  // -1 means "not seen yet"; the asserts after the loop catch an event that never came.
  float deathEnded = -1.0f, reloaded = -1.0f, volumeAtReload = -1.0f;
  for (int i = 0; i < 400 && reloaded < 0.0f; ++i) {
    physicsSteps(1);
    if (deathEnded < 0.0f && voicesOf("Tobrel/Death") == 0) deathEnded = now();
    // The hub loses its player when the chapter is unloaded, which marks the reload. The volume is
    // read in that same step, before later loading can change it.
    if (!hub().Player) {
      reloaded = now();
      volumeAtReload = ink::AudioListener::volume();
    }
  }
  ASSERT_GT(deathEnded, 0.0f);
  ASSERT_GT(reloaded, 0.0f);
  // The reload waits for the end of the sound and then one second, so the test measures from the
  // moment the voice is handed back, whatever the clip's length.
  EXPECT_NEAR(reloaded - deathEnded, 1.0f, 0.05f);
  EXPECT_FLOAT_EQ(volumeAtReload, 0.0f);
  EXPECT_FALSE(hub().isDead);
  EXPECT_EQ(hub().HurtBorders(), nullptr);
  ASSERT_NE(hub().Loader(), nullptr);
  EXPECT_FALSE(hub().Loader()->m_ControlsImage->enabled()) << "a reload shows no controls picture";
  ASSERT_TRUE(runUntil([this] { return hub().Player != nullptr; }, 400));
  EXPECT_EQ(activeScene(), "ChapterOne");
  EXPECT_TRUE(runUntil([this] { return hub().ScreenBlocker()->m_Blocker->alpha() == 0.0f; }, 100))
      << "the room's opening brings the picture back";
}

TEST_F(HurtBordersTest, ClearingTheGameUIRemovesTheBordersAtOnce) {
  hit();
  ink::Ref<HurtBordersController> held(&borders());
  hub().ClearAllGameUI();
  // The hub lets go of the view at once, while the object itself is gone after the next step; the
  // Ref taken beforehand shows the second part.
  EXPECT_EQ(hub().HurtBorders(), nullptr);
  physicsSteps(1);
  EXPECT_EQ(held, nullptr);
  hit();
  EXPECT_EQ(hub().HurtBorders()->HitCount(), 1) << "a fresh view after a clear";
}

}  // namespace
