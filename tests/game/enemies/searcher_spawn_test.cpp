// Puddles: when they release Searchers, how many, what counts towards their depletion, and bad set-ups.
#include "engine/core/world.hpp"
#include "game/flow/game_manager.hpp"
#include "tests/game/enemies/enemies_fixture.hpp"

namespace {

// Cases place a puddle in front of the player with puddle(x, z, cap), step physics and read the
// counts back. Those that only measure spawning call freezeSearchers() first, so that no Searcher
// reaches the player and dies by striking.
class SpawnTest : public EnemiesTest {
 protected:
  // Searchers stand still while the game is paused; puddles go on spawning (they do not look at the pause).
  void freezeSearchers() {
    hub().Pause();
    physicsSteps(1);
  }
  // Returns a fresh list, so callers can hide or kill Searchers while looping without touching the
  // controller's own list. The pointers are borrowed and should be fetched again after each step.
  std::vector<SearcherAiController*> released(SearcherSpawnController& p) const {
    std::vector<SearcherAiController*> out;
    for (const auto& s : p.Searchers())
      if (s && s->IsActive()) out.push_back(s.get());
    return out;
  }
};

TEST_F(SpawnTest, ReleasesUpToItsCapAboutASecondApartAndReplacesOnlyWhatSinks) {
  SearcherSpawnController& p = puddle(0, kPlayer.z + 6.0f, 3);
  freezeSearchers();
  std::vector<float> spawnedAt;
  int seen = 0;
  p.Activate();
  // Five seconds is well beyond the roughly two that three releases need, so a fourth above the
  // cap would have time to show up as an extra entry.
  for (int i = 0; i < static_cast<int>(5.0f / kDt); ++i) {
    physicsSteps(1);
    // Logs a time only when the count reaches a new high. Two releases within one step would give
    // a single entry and fail the size check below.
    if (p.SpawnActiveCount() > seen) {
      seen = p.SpawnActiveCount();
      spawnedAt.push_back(now());
    }
  }
  ASSERT_EQ(spawnedAt.size(), 3u);
  EXPECT_NEAR(spawnedAt[1] - spawnedAt[0], 1.0f, 0.05f);
  EXPECT_NEAR(spawnedAt[2] - spawnedAt[1], 1.0f, 0.05f);
  EXPECT_EQ(p.Searchers().size(), 3u);

  released(p).front()->DOHide();
  // The drop to 2 has to be seen first: a wait for 3 alone could be met by the three already out.
  ASSERT_TRUE(stepsUntil([&] { return p.SpawnActiveCount() == 2; }, 40));
  EXPECT_TRUE(stepsUntil([&] { return p.SpawnActiveCount() == 3; }, 60)) << "one comes in place of the one that sank";
  EXPECT_EQ(searchersAlive(), 3);
}

TEST_F(SpawnTest, DepletesOnceAfterItsCountOfDeathsWhateverSankMeanwhile) {
  SearcherSpawnController& p = puddle(0, kPlayer.z + 6.0f, 3);
  EventLog<SearcherSpawnController> depleted;
  depleted.Watch(p.OnDeplete);
  // Tells whether the puddle still exists: it turns false once the object is destroyed, after
  // which `p` must not be used.
  ink::Ref<SearcherSpawnController> alive(&p);
  freezeSearchers();
  p.Activate();
  int kills = 0, sinks = 0;
  for (int i = 0; i < static_cast<int>(30.0f / kDt) && kills < 3; ++i) {
    physicsSteps(1);
    for (SearcherAiController* s : released(p)) {
      // A Searcher can still be listed as active while it sinks or dies, and would otherwise be
      // counted twice.
      if (s->IsHiding() || s->IsDead()) continue;
      // The order comes out as one kill, two sinks, two kills. With the sinks in the middle, a
      // puddle that counted them as deaths would deplete after the first kill and never reach
      // three.
      if (sinks < 2 && kills == 1) {
        s->DOHide();
        ++sinks;
      } else {
        s->Kill();
        ++kills;
      }
    }
  }
  ASSERT_EQ(kills, 3);
  EXPECT_EQ(sinks, 2);
  EXPECT_EQ(p.SpawnDeathCount(), 3);
  EXPECT_EQ(depleted.count(), 1);
  physicsSteps(static_cast<int>(3.0f / kDt));
  EXPECT_EQ(searchersAlive(), 0) << "no more after depletion: the dead stay counted";
  EXPECT_TRUE(alive) << "the puddle shrinks for 8 s after 2 s";
  // Together with the 3 s above this makes 10.5 s, just past the 2 s wait and 8 s of shrinking.
  physicsSteps(static_cast<int>(7.5f / kDt));
  EXPECT_FALSE(alive);
  EXPECT_EQ(depleted.count(), 1);
}

// The Searcher is left unfrozen so that it can reach the player. With a cap of 1, its strike is
// the one death needed to deplete the puddle.
TEST_F(SpawnTest, AStrikeCountsAsADeath) {
  SearcherSpawnController& p = puddle(0, kPlayer.z + 6.0f, 1);
  EventLog<SearcherSpawnController> depleted;
  depleted.Watch(p.OnDeplete);
  p.Activate();
  ASSERT_TRUE(stepsUntil([&] { return depleted.count() > 0; }, 300));
  EXPECT_EQ(borders(), 1);
}

TEST_F(SpawnTest, AWallBetweenStopsSpawningButSearchersOutKeepHunting) {
  SearcherSpawnController& p = puddle(0, kPlayer.z + 9.5f, 3);
  p.Activate();
  ASSERT_TRUE(stepsUntil([&] { return !p.Searchers().empty() && p.Searchers().front()->IsActive(); }, 60));
  // Held as a Ref because the Searcher may be destroyed during the steps below, which is why the
  // wait tests `out` before reading its position.
  ink::Ref<SearcherAiController> out = p.Searchers().front();
  // The wall goes in at 9.0, so the Searcher must be past 8.0 first, or the wall could block its
  // own way to the player.
  ASSERT_TRUE(stepsUntil([&] { return out && out->node().position().z < kPlayer.z + 8.0f; }, 60));
  wall(0, kPlayer.z + 9.0f, {4, 3, 0.2f});  // behind it, before the puddle's eye
  EventLog<SearcherAiController> deaths;
  deaths.Watch(out->OnDeath);
  physicsSteps(static_cast<int>(3.0f / kDt));
  // The cap of 3 leaves room and 3 s leaves time for more releases, so a count of 1 shows that the
  // wall stopped them. The Searcher that struck stays in the count.
  EXPECT_EQ(p.SpawnActiveCount(), 1);
  EXPECT_EQ(deaths.count(), 1) << "the one out came on and struck";
}

TEST_F(SpawnTest, OnSpawnedComesOnceFourTenthsAfterTheFirstSearcher) {
  SearcherSpawnController& p = puddle(0, kPlayer.z + 6.0f, 2);
  EventLog<SearcherSpawnController> spawned;
  spawned.Watch(p.OnSpawned);
  freezeSearchers();
  p.Activate();
  ASSERT_TRUE(stepsUntil([&] { return p.SpawnActiveCount() == 1; }, 30));
  const float createdAt = now();
  // The second Searcher comes about a second after the first, so the 0.4 s delay has run out by
  // the time the event count is read.
  ASSERT_TRUE(stepsUntil([&] { return p.SpawnActiveCount() == 2; }, 80));
  ASSERT_EQ(spawned.count(), 1);
  EXPECT_NEAR(spawned.times[0] - createdAt, 0.4f, 0.025f);
  EXPECT_TRUE(p.HasSpawned());
}

TEST_F(SpawnTest, SeesThePlayerWithinTenUnitsOnly) {
  SearcherSpawnController& far = puddle(0, kPlayer.z + 10.6f, 1);
  far.Activate();
  physicsSteps(static_cast<int>(2.0f / kDt));
  EXPECT_EQ(far.SpawnActiveCount(), 0);
  // The gap shrinks from 10.6 to 9.1, inside the limit of ten. The puddle was activated long
  // before, so it has to react to the move without another Activate().
  movePlayer(0, kPlayer.z + 1.5f);
  EXPECT_TRUE(stepsUntil([&] { return far.SpawnActiveCount() == 1; }, 10));
}

TEST_F(SpawnTest, AHiddenPuddleShownAndActivatedAtOnceSpawns) {
  SearcherSpawnController& p = puddle(0, kPlayer.z + 6.0f, 1);
  p.sceneObject().setActive(false);
  physicsSteps(2);
  p.sceneObject().setActive(true);
  // No step runs between showing and activating, so Activate() has to work on an object that was
  // switched on in the same frame.
  p.Activate();
  EXPECT_TRUE(stepsUntil([&] { return p.SpawnActiveCount() == 1; }, 10));
}

TEST_F(SpawnTest, ASpawnPointOffTheNavigationMeshWarnsOnce) {
  // A waist-high pen round the puddle, too small to walk in: the nearest walkable floor is outside it.
  const float z = kPlayer.z + 6.0f;
  // Walls centred 0.65 out and 0.1 thick have inner faces at 0.6, leaving a floor 1.2 square.
  // Their length of 1.4 is 2 * 0.65 + 0.1, which closes the corners.
  wall(0, z - 0.65f, {1.4f, 1.0f, 0.1f});
  wall(0, z + 0.65f, {1.4f, 1.0f, 0.1f});
  wall(-0.65f, z, {0.1f, 1.0f, 1.4f});
  wall(0.65f, z, {0.1f, 1.0f, 1.4f});
  // The mesh has to be baked after the walls are up and before the puddle spawns, or the floor
  // inside the pen would still count as walkable.
  rebake();
  SearcherSpawnController& p = puddle(0, z, 2);
  log.clear();
  p.Activate();
  ASSERT_TRUE(stepsUntil([&] { return p.SpawnActiveCount() > 0 && p.Searchers().size() > 0; }, 60));
  // Gives the second Searcher of the cap of 2 time to come out as well, so the single warning
  // covers more than one release.
  physicsSteps(static_cast<int>(3.0f / kDt));
  EXPECT_TRUE(p.HasSpawned());
  EXPECT_EQ(log.count("more than 1 m from the navigation mesh"), 1);
}

// `spoil` is a plain function pointer, so the lambdas that fill it cannot capture anything. `says`
// is the part of the message that follows the object's name.
struct BadSetUp {
  const char* what;
  void (*spoil)(SearcherSpawnController&);
  const char* says;
};
class BadSpawnerTest : public SpawnTest, public ::testing::WithParamInterface<BadSetUp> {};

TEST_P(BadSpawnerTest, IsOneErrorNamingTheFieldAndNeverSpawns) {
  auto tmpl = ink::loadTemplate("GamePlay/Characters/Searcher/SearcherPuddle");
  ink::GameObject& copy = ink::instantiate(*tmpl->root(), glm::vec3(0, 0, kPlayer.z + 6.0f), glm::quat(1, 0, 0, 0));
  copy.setName("Bad Puddle");
  auto& p = *copy.getComponent<SearcherSpawnController>();
  // The fields are spoiled before the first step, so the puddle never runs with a good set-up. The
  // log is cleared afterwards, leaving only what the first step, Activate() and the next two
  // seconds write.
  GetParam().spoil(p);
  log.clear();
  physicsSteps(1);
  p.Activate();
  physicsSteps(static_cast<int>(2.0f / kDt));
  EXPECT_EQ(p.SpawnActiveCount(), 0) << GetParam().what;
  EXPECT_EQ(log.count(ink::LogLevel::Error), 1) << GetParam().what;
  EXPECT_TRUE(log.contains(std::string("SearcherSpawnController on 'Bad Puddle': ") + GetParam().says)) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    SetUps, BadSpawnerTest,
    ::testing::Values(
        BadSetUp{"no template", [](auto& p) { p.m_AiTemplate.reset(); }, "m_AiTemplate is not set"},
        BadSetUp{"no eye", [](auto& p) { p.m_SpawnerEye.reset(); }, "m_SpawnerEye is not set"},
        BadSetUp{"no spawn point or puddle", [](auto& p) { p.m_SpawnPoint.reset(); p.m_Ink.reset(); },
                 "m_SpawnPoint, m_Ink are not set"},
        BadSetUp{"a cap of 0", [](auto& p) { p.m_MaxSpawnCount = 0; }, "m_MaxSpawnCount is 0, it must be at least 1"},
        BadSetUp{"a negative cap", [](auto& p) { p.m_MaxSpawnCount = -2; }, "m_MaxSpawnCount is -2"}));

}  // namespace
