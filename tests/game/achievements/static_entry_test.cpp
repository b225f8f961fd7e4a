/*
 * Checks the parts of the achievement code that do no real work here: the static entry point,
 * whose lists are empty, and the PS4 and Steam back-ends, which report no connection. These tests
 * need no engine and call the classes directly. The last test does need one, because it loads a
 * scene to see which mappers the entry point gathers.
 */
#include <gmock/gmock.h>

#include "engine/core/game_object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/achievements/achievement_mapper.hpp"
#include "game/achievements/achievements_controller.hpp"
#include "game/achievements/game_achievements_module.hpp"
#include "game/achievements/in_game_achievement_tracker.hpp"
#include "game/achievements/ps4_trophies.hpp"
#include "game/achievements/steam_achievements.hpp"
#include "tests/support/engine_fixture.hpp"

namespace {

TEST(StaticEntryPoint, IsInertAndEmptyOnThisPlatform) {
  ink::LogCapture log;
  AchievementsController::Initialize();
  EXPECT_TRUE(log.contains("Initializing stat achievements."));
  EXPECT_FALSE(AchievementsController::CanUseAchievements());
  EXPECT_FALSE(AchievementsController::GetAchievement(AchievementName::HELLO_DAPPLO));
  // Both start with a value, so the checks below prove that GetStat empties them and doesn't
  // merely leave them alone.
  std::optional<int> i = 3;
  std::optional<float> f = 3.0f;
  AchievementsController::GetStat(StatName::CANADIAN_BACON, i);
  AchievementsController::GetStat(StatName::CANADIAN_BACON, f);
  EXPECT_FALSE(i.has_value());
  EXPECT_FALSE(f.has_value());
  EXPECT_TRUE(AchievementsController::Stats().empty());
  EXPECT_TRUE(AchievementsController::AchievementNames().empty());

  log.clear();
  AchievementsController::SetStat(StatName::CANADIAN_BACON, 4);
  AchievementsController::SetAchievementUser(2);
  AchievementsController::CheckAchievementsAgainstStatRequirements(StatName::CANADIAN_BACON);
  // The tracker is given a target of 2, so the second increment reaches it.
  InGameAchievementTracker tracker(AchievementName::CANADIAN_BACON, 2);
  tracker.IncrementValue();
  tracker.IncrementValue();
  EXPECT_EQ(tracker.CurrentValue(), 2);
  tracker.Reset();
  EXPECT_EQ(tracker.CurrentValue(), 0);
  // Counts everything since the clear: the stat, the user, the requirement check and the tracker
  // together leave one line.
  ASSERT_EQ(log.entries().size(), 1u);  // nothing to check or award in its empty lists
  EXPECT_EQ(log.entries()[0].text, "AchievementController - cannot set achievement");
}

TEST(StaticEntryPoint, ConsoleBackEndsAreNeverConnectedAndReadZero) {
  PS4Trophies ps4;
  SteamAchievements steam;
  // Runs both back-ends through the shared interface; the list holds plain pointers to the two
  // locals.
  for (IAchievements* backEnd : std::initializer_list<IAchievements*>{&ps4, &steam}) {
    std::optional<int> i;
    std::optional<float> f;
    backEnd->GetStat(StatName::STRIKE_UP_THE_BAND, i);
    backEnd->GetStat(StatName::STRIKE_UP_THE_BAND, f);
    // An empty optional never equals 0, so this also proves that a value was written, unlike the
    // static entry point above, which clears it.
    EXPECT_EQ(i, 0);
    EXPECT_EQ(f, 0.0f);
    EXPECT_FALSE(backEnd->IsConnected());
    EXPECT_FALSE(backEnd->GetAchievement(AchievementName::THE_CREATOR));
  }
  // An unmapped trophy reads 0 here, whereas the Game Jolt back-end uses -1.
  EXPECT_EQ(ps4.GetTrophyID(AchievementName::THE_CREATOR), 0);
  EXPECT_FALSE(steam.IsInitialized());
  ink::LogCapture log;
  PS4Trophies::TrophiesDebugLog("dumped");
  EXPECT_TRUE(log.contains("*PS4 TROPHIES* dumped"));
}

class Mappers : public ink::test::EngineTest {
 protected:
  // The achievements module is installed before a scene that names its component types is loaded.
  void SetUp() override {
    EngineTest::SetUp();
    installGameAchievements();
  }
};

TEST_F(Mappers, TheEntryPointCollectsTheMappersOfItsObjectAndChildrenFromAScene) {
  // Three mappers are in the scene: one on the Achievements object, one on its child and one on an
  // unrelated object. Only the first two belong to the controller, so a search of the whole scene
  // would find 3 instead of 2.
  writeContent("Scenes/Achievements.scene", R"({ "objects": [
    { "name": "Achievements", "components": [
        { "type": "AchievementsController" },
        { "type": "AchievementMapper",
          "achievementIDs": [ { "AchievementName": "THE_CREATOR", "AchievementID": 12 } ] },
        { "type": "AchievementsDebugHelper", "_ShowDebugInfo": true } ],
      "children": [ { "name": "More", "components": [ { "type": "AchievementMapper", "achievementIDs": [] } ] } ] },
    { "name": "Elsewhere", "components": [ { "type": "AchievementMapper" } ] } ] })");
  ASSERT_TRUE(engine->scenes().loadScene("Achievements"));
  frames(1);
  auto* controller = ink::GameObject::find("Achievements")->getComponent<AchievementsController>();
  ASSERT_NE(controller, nullptr);
  ASSERT_EQ(controller->achievementMappers.size(), 2u);
  // The object's own mapper must come before the child's. The child's list is empty, so finding
  // one entry here also confirms the order.
  const auto& ids = controller->achievementMappers[0]->achievementIDs;
  ASSERT_EQ(ids.size(), 1u);
  EXPECT_EQ(ids[0].AchievementName, AchievementName::THE_CREATOR);
  EXPECT_EQ(ids[0].AchievementID, 12);
  EXPECT_TRUE(ink::GameObject::find("Achievements")->getComponent<AchievementsDebugHelper>()->_ShowDebugInfo);
}

}  // namespace
