// The scene-placed credits and the end-of-game volume, in the development scene whose player starts inside it.
#include <gtest/gtest.h>

#include "engine/audio/audio_listener.hpp"
#include "engine/math/mathf.hpp"
#include "engine/physics/primitive_colliders.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/flow/game_complete.hpp"
#include "game/menus/game_credits.hpp"
#include "tests/game/flow/flow_fixture.hpp"

namespace {

// Loads the scene once per test, keeps pointers to the volume and the credits, and counts the
// returns to the title. The tests then move the clock with at() and compare against times measured
// from `start`.
class GameCreditsTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    // Connected before the scene loads, and kept as a handle because the lambda captures this
    // fixture. Loading "Reset" is the first step back to the main menu, so `resets` counts how
    // often the credits ended.
    loads = engine->scenes().sceneLoaded.connect([this](ink::Scene& scene, ink::LoadSceneMode) {
      if (scene.name() == "Reset") ++resets;
    });
    ASSERT_TRUE(engine->scenes().loadScene("GameCompleteTest"));
    frames(3, 0.02);  // the first physics steps find the player inside the volume
    complete = find<GameComplete>("Game/End Volume");
    credits = find<GameCredits>("Credits");
    // Read after the three short frames, so zero for at() is 0.06 s of game time after the load,
    // not the load itself.
    start = now();
  }
  void TearDown() override {
    // Disconnect while the engine can still be reached and before the captured fixture goes away.
    engine->scenes().sceneLoaded.disconnect(loads);
    FlowTest::TearDown();
  }
  // By path from a top-level object of the scene ("Game/End Volume").
  template <class T>
  T* find(const std::string& path) {
    // "Game/End Volume" gives "Game"; a path without a slash gives npos, and substr then returns
    // the whole path.
    const std::string top = path.substr(0, path.find('/'));
    for (ink::GameObject* root : engine->scenes().activeScene().rootGameObjects()) {
      if (root->name() != top) continue;
      // Equal sizes mean the path names the root itself. Otherwise the name and its slash are
      // skipped: "Game" has 4 characters, so the search starts at index 5 with "End Volume".
      ink::Transform* t = top.size() == path.size() ? &root->transform() : root->transform().find(path.substr(top.size() + 1));
      if (t && t->getComponent<T>()) return t->getComponent<T>();
    }
    // Nothing by that path carries a T. The pointer is then null, so a test must check it before
    // use.
    return nullptr;
  }
  // Frames of 0.1 s up to `seconds` after the credits came up.
  void at(float seconds) {
    while (now() - start < seconds - 1e-3f) frames(1, std::min(0.1, double(seconds - (now() - start))));
  }
  // Advances the clock by 0.04 s as well, which counts when a press falls near the edge of a time
  // window.
  void press(const char* key) {
    script->tap(key);
    frames(2, 0.02);
  }

  uint64_t loads = 0;
  int resets = 0;
  GameComplete* complete = nullptr;
  GameCredits* credits = nullptr;
  float start = 0.0f;
};

TEST_F(GameCreditsTest, ThePlayersFirstEntryFreezesThePlayerAtTheEndAndBringsUpTheCreditsOnce) {
  ASSERT_NE(complete, nullptr);
  ASSERT_NE(credits, nullptr);
  EXPECT_TRUE(complete->isTriggered);
  EXPECT_TRUE(complete->Credits->activeSelf());
  EXPECT_FALSE(complete->Game->activeSelf());
  EXPECT_FALSE(complete->Intro->activeSelf());
  PlayerController& player = *complete->Player;
  EXPECT_EQ(player.node().parent(), complete->EndPosition.get());
  EXPECT_LT(glm::distance(player.node().position(), complete->EndPosition->position()), 0.05f);
  EXPECT_TRUE(player.isLocked());
  EXPECT_LT(ink::quat::angle(complete->PlayerCamera->rotation(), ink::quat::euler(0, -90, 0)), 0.01f);
  EXPECT_FALSE(complete->PlayerHand->activeSelf());
  EXPECT_FALSE(complete->WeaponCam->activeSelf());
  EXPECT_EQ(ink::renderSettings().ambientLight, glm::vec4(0, 0, 0, 1));

  // Switched back on so that a second run would show: it would turn Game off again, as the first
  // entry did.
  complete->Game->setActive(true);
  auto& probe = ink::GameObject::create("Another Player");
  probe.setTag("Player");
  // Called directly with a collider tagged as the player, so the result does not depend on physics
  // finding an overlap.
  complete->onTriggerEnter(probe.addComponent<ink::BoxCollider>());
  EXPECT_TRUE(complete->Game->activeSelf()) << "later entries are ignored";
}

TEST_F(GameCreditsTest, EscapeAndClicksCountOnlyBetween22AndAQuarterSecondsAndTheRollsEnd) {
  // A count other than zero, so that the reset to 0 checked at the end is a real change.
  hub().ChapterOne->Collected = 4;
  at(20.0f);
  press("escape");
  press("mouse 0");
  EXPECT_EQ(resets, 0) << "too early";
  EXPECT_FALSE(credits->canQuit);
  // The window opens at 22.25 s. The presses from 20.0 s on came before it, and 22.4 s is 0.15 s
  // inside.
  at(22.4f);
  EXPECT_TRUE(credits->canQuit);
  press("mouse 0");
  // The second press comes while the first is already leading back, and must not load "Reset"
  // again.
  press("escape");
  frames(2, 0.02);
  EXPECT_EQ(resets, 1) << "back to the main menu, once";
  EXPECT_EQ(hub().ChapterOne->Collected, 0) << "chapter one's collection starts again";
}

TEST_F(GameCreditsTest, AfterTheRollTheSecretEndingPlaysAndItsFinaleReturnsToTheTitle) {
  ink::AudioListener& listener = *credits->AudioListener;
  // The roll ends at 58.75 s, so 58.7 s and 58.85 s sample the state on either side of it.
  at(58.7f);
  EXPECT_TRUE(credits->canQuit);
  EXPECT_FALSE(complete->SecretEnding->activeSelf());
  at(58.85f);
  EXPECT_FALSE(credits->Visuals->gameObject().activeSelf());
  EXPECT_FALSE(credits->canQuit);
  EXPECT_FALSE(listener.enabled());
  EXPECT_TRUE(complete->SecretEnding->activeSelf());
  press("escape");
  EXPECT_EQ(resets, 0) << "too late";

  ASSERT_TRUE(runUntil([&] { return credits->Finale->gameObject().activeSelf(); }, 400)) << "the animation's finale";
  const float finale = now();
  // The secret ending lasts 6 s after the roll, which puts the finale at 64.75 s.
  EXPECT_NEAR(finale - start, 58.75f + 6.0f, 0.1f);
  EXPECT_FALSE(complete->SecretEnding->activeSelf());
  // The credits' listener is off only while the secret ending plays.
  EXPECT_TRUE(listener.enabled());
  ASSERT_TRUE(runUntil([&] { return resets > 0; }, 400));
  EXPECT_NEAR(now() - finale, 5.0f, 0.1f);
  // "Reset" is a stop on the way, so the main menu becomes the active scene some time after the
  // count goes up.
  ASSERT_TRUE(runUntil([&] { return activeScene() == "MainMenu"; }, 400));
}

TEST_F(GameCreditsTest, AVolumeMissingItsReferencesWarnsOnceAndDoesTheRest) {
  auto& bare = ink::GameObject::create("Bare End").addComponent<GameComplete>();
  bare.Credits = complete->Credits;
  // Cleared here so that both counts below cover ShowCredits alone.
  log.clear();
  bare.ShowCredits();
  EXPECT_EQ(log.count("GameComplete on 'Bare End' has no Game, Intro, Player, EndPosition, PlayerCamera, PlayerHand, WeaponCam"), 1);
  EXPECT_EQ(log.count(ink::LogLevel::Warning), 1);
  EXPECT_TRUE(bare.Credits->activeSelf());
  // No check follows: the calls only have to return on a volume that was never given a
  // SecretEnding.
  bare.ShowSecretEnding();
  bare.DisableSecretEnding();
}

}  // namespace
