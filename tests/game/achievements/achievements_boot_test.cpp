/*
 * Boots the game through the flow fixture with the trophy variables removed from the environment,
 * then checks how the achievement objects come up, how they behave with nobody signed in, and how
 * a reset replaces them. The tests call boot() first and then read the hub, the trophy client
 * singleton and the captured log. Creation order is judged indirectly, from log positions and
 * instance ids.
 */
#include <gmock/gmock.h>

#include "engine/core/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/achievements/achievement_manager.hpp"
#include "game/achievements/game_jolt_achievements.hpp"
#include "game/achievements/game_jolt_manager.hpp"
#include "game/audio/audio_manager.hpp"
#include "tests/game/flow/flow_fixture.hpp"

namespace {

// The shipped boot, with no trophy credentials anywhere.
class AchievementsBoot : public FlowTest {
 protected:
  void SetUp() override {
    // Unset before the base SetUp runs, so neither it nor boot() can pick up values from the shell
    // that started the tests.
    for (const char* v : {"INKTIDE_TROPHY_GAME_ID", "INKTIDE_TROPHY_PRIVATE_KEY", "INKTIDE_TROPHY_USERNAME",
                          "INKTIDE_TROPHY_TOKEN", "INKTIDE_TROPHY_BASE_URL"})
      unsetenv(v);
    FlowTest::SetUp();
  }
  // Index of the first log entry that contains the text, or -1 when none does.
  int lineOf(std::string_view text) const {
    const auto& entries = log.entries();
    for (size_t i = 0; i < entries.size(); ++i)
      if (entries[i].text.find(text) != std::string::npos) return static_cast<int>(i);
    return -1;
  }
};

TEST_F(AchievementsBoot, BuildsTheTrophyObjectAndTheManagerAfterTheSettingsAndBeforeTheAudio) {
  boot();
  GameJoltManager* client = GameJoltManager::Instance();
  ASSERT_NE(client, nullptr);
  EXPECT_TRUE(client->gameObject().scene()->isPersistent());
  ASSERT_TRUE(hub().AchievementManager);
  EXPECT_NE(dynamic_cast<GameJoltAchievements*>(hub().AchievementManager->BackEnd()), nullptr);
  EXPECT_EQ(hub().AchievementManager->Achievements().size(), 11u);
  EXPECT_LT(lineOf("Initializing Fullscreen"), lineOf("Initializing stat achievements."));
  // A missing line gives -1, which would pass the less-than check above, so the line's presence is
  // checked too.
  EXPECT_GE(lineOf("Initializing Fullscreen"), 0);
  // Takes the lower instance id as the sign of earlier creation.
  EXPECT_LT(client->gameObject().instanceId(), hub().AudioManager->gameObject().instanceId());
}

TEST_F(AchievementsBoot, WithoutCredentialsTheClientSaysSoOnceAndAwardsAreDropped) {
  boot();
  EXPECT_EQ(log.count("Trophies: no player credentials, nobody is signed in."), 1);
  AchievementManager& achievements = *hub().AchievementManager;
  EXPECT_FALSE(achievements.CanUseAchievements());
  // Cleared so that the empty-log check at the end covers just the award, the query and the three
  // steps.
  log.clear();
  achievements.SetAchievement(AchievementName::PICKING_UP_THE_PIECES);
  std::optional<int> value;
  achievements.GetStat(StatName::CANADIAN_BACON, value);
  step(3);
  EXPECT_FALSE(value.has_value());
  EXPECT_FALSE(achievements.GetAchievement(AchievementName::PICKING_UP_THE_PIECES));
  EXPECT_TRUE(log.entries().empty());
}

TEST_F(AchievementsBoot, TheResetDestroysTheTrophyObjectAndTheNextBootBuildsNewOnes) {
  boot();
  ink::Ref<GameJoltManager> client(GameJoltManager::Instance());
  // Holding a share keeps the old manager alive after the hub lets go of it. Its disposed state
  // can then be read, and the new manager can't reuse its address and look equal.
  std::shared_ptr<AchievementManager> manager = hub().AchievementManager;
  ASSERT_TRUE(engine->scenes().loadScene("Reset"));
  // Waiting for Reset first ensures that the MainMenu found next was reached after it.
  ASSERT_TRUE(runUntil([this] { return activeScene() == "Reset"; }, 5));
  ASSERT_TRUE(runUntil([this] { return activeScene() == "MainMenu"; }, 20));
  EXPECT_FALSE(client);
  EXPECT_TRUE(manager->IsDisposed);
  EXPECT_EQ(manager->BackEnd(), nullptr);
  ASSERT_NE(GameJoltManager::Instance(), nullptr);
  EXPECT_NE(hub().AchievementManager, manager);
  EXPECT_EQ(ink::GameObject::find("GameJoltManager"), &GameJoltManager::Instance()->gameObject());
  EXPECT_EQ(log.count("A second trophy manager object"), 0);
}

}  // namespace
