// A Searcher's hunt: its gait and cries by distance, striking, dying, sinking away when stuck or on a barrier, the
// pause, its trail of splats, and finding its way round walls.
#include <cmath>

#include "engine/animation/animator.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/physics_world.hpp"
#include "game/enemies/ink_effects.hpp"
#include "game/flow/game_manager.hpp"
#include "tests/game/enemies/enemies_fixture.hpp"

namespace {

// A free function, so it reaches the world through the current engine and not through the fixture.
int remains() { return static_cast<int>(ink::Engine::current().world().findObjectsOfType<SearcherRemains>().size()); }

struct GaitCase {
  float distance;
  float factor;  // of its base speed
  bool attack;
  int cries;
};
class SearcherGaitTest : public EnemiesTest, public ::testing::WithParamInterface<GaitCase> {};

// The two cases sit on either side of the 7.5 m limit: at 7.6 it walks at its base speed in
// silence, at 7.4 it moves three times as fast and cries once.
TEST_P(SearcherGaitTest, WalksFarAwayAndLungesWithOneCryWhenNear) {
  const auto [distance, factor, attack, cries] = GetParam();
  SearcherAiController& s = searcher(0, kPlayer.z + distance + 0.1f);
  // Held at the distance: the player steps back by what the Searcher covered.
  for (int i = 0; i < 3; ++i) {
    // movePlayer also runs a physics step, so the Searcher takes that step from exactly this
    // distance.
    movePlayer(0, s.node().position().z - distance);
  }
  EXPECT_FLOAT_EQ(s.Velocity(), factor * s.Speed());
  EXPECT_EQ(s.m_Animator->getBool("Attack"), attack);
  EXPECT_EQ(static_cast<int>(voices("Searchers/Attack").size()), cries);
  // The base speed is drawn at random, so it is checked as a range and the velocity above as a
  // multiple of it.
  EXPECT_GE(s.Speed(), 3.0f);
  EXPECT_LE(s.Speed(), 7.0f);
}
INSTANTIATE_TEST_SUITE_P(Distances, SearcherGaitTest,
                         ::testing::Values(GaitCase{7.6f, 1.0f, false, 0}, GaitCase{7.4f, 3.0f, true, 1}));

// After the first cry the distance crosses 7.5 m back and forth. The velocity must follow each
// time, 7.8 giving the base speed and 7.4 three times that, while the number of cries stays at
// one.
TEST_F(EnemiesTest, TheAttackCryComesOncePerLife) {
  SearcherAiController& s = searcher(0, kPlayer.z + 7.5f);
  movePlayer(0, s.node().position().z - 7.4f);
  ASSERT_TRUE(s.HasPlayedAttackCry());
  for (float d : {7.8f, 7.4f, 8.0f, 7.2f}) {
    movePlayer(0, s.node().position().z - d);
    EXPECT_FLOAT_EQ(s.Velocity(), d > 7.5f ? s.Speed() : 3.0f * s.Speed()) << d;
  }
  EXPECT_EQ(voices("Searchers/Attack").size(), 1u);
}

TEST_F(EnemiesTest, AStrikeIsOneBorderOneDeathAndTheSearcherGone) {
  SearcherAiController& s = searcher(0, kPlayer.z + 6.0f);
  EventLog<SearcherAiController> deaths, hides;
  deaths.Watch(s.OnDeath);
  hides.Watch(s.OnHidden);
  // This reference turns false once the Searcher is destroyed. The plain reference s must not be
  // used after that.
  ink::Ref<SearcherAiController> alive(&s);
  ASSERT_TRUE(stepsUntil([&] { return deaths.count() > 0; }, 200));
  EXPECT_EQ(borders(), 1);
  EXPECT_EQ(hides.count(), 0);
  physicsSteps(2);
  EXPECT_FALSE(alive);
  EXPECT_EQ(searchersAlive(), 0);
  EXPECT_EQ(remains(), 1) << "the strike plays on the remains";
  physicsSteps(60);
  EXPECT_EQ(deaths.count(), 1);
  EXPECT_EQ(borders(), 1);
  EXPECT_EQ(remains(), 0) << "dissolved within a second";
}

// The second Searcher appears 1.4 s after the first border and has about 3 m to cover, so it
// strikes while that border's series is still running and the count reaches 2 instead of starting
// again at 1.
TEST_F(EnemiesTest, SearchersArrivingWithinTwoSecondsStackBorders) {
  searcher(0, kPlayer.z + 4.0f);
  ASSERT_TRUE(stepsUntil([&] { return borders() == 1; }, 100));
  physicsSteps(static_cast<int>(1.4f / kDt));
  searcher(0, kPlayer.z + 3.2f);
  ASSERT_TRUE(stepsUntil([&] { return searchersAlive() == 0; }, 30));
  EXPECT_EQ(borders(), 2);
}

TEST_F(EnemiesTest, NoStrikeThroughAWallOrAFloor) {
  // Across a wall, 2.5 m away.
  wall(0, kPlayer.z + 1.25f, {6, 3, 0.3f});
  // The wall stands halfway, at 1.25 m, so the Searcher is close to the player but has no free
  // line to it.
  SearcherAiController& across = searcher(0, kPlayer.z + 2.5f);
  EventLog<SearcherAiController> hides;
  hides.Watch(across.OnHidden);
  physicsSteps(50);
  EXPECT_EQ(borders(), 0);
  EXPECT_EQ(hides.count(), 1) << "stuck against the wall, it sinks away";

  // Below a floor the player stands on.
  wall(6, -2, {4, 0.3f, 4}).transform().setPosition({6, 2.6f, -2});
  movePlayer(6, -2, 3.7f);
  // The slab is lifted to 2.6, so its top is at 2.75 with the player's centre at 3.7. The Searcher
  // starts at 0.96, about 0.7 m away on the ground plane: near enough sideways, but with the floor
  // between them.
  SearcherAiController& below = searcher(6.5f, -2.5f);
  EventLog<SearcherAiController> deaths;
  deaths.Watch(below.OnDeath);
  physicsSteps(40);
  EXPECT_EQ(borders(), 0);
  EXPECT_EQ(deaths.count(), 0);
}

// Created without hunting, so the first Kill must leave it alive. After Active, two kills in a row
// through the axe's target must still raise one death.
TEST_F(EnemiesTest, KillIsIgnoredUntilItHuntsThenTheHurtCryPlaysOnWhereItDied) {
  SearcherAiController& s = searcher(0, kPlayer.z + 9.0f, false);
  EventLog<SearcherAiController> deaths;
  deaths.Watch(s.OnDeath);
  s.Kill();
  physicsSteps(1);
  EXPECT_EQ(deaths.count(), 0);
  EXPECT_FALSE(s.IsDead());
  s.Active(clips(SearcherSpawnController::GENERIC_CLIPS), clips(SearcherSpawnController::ATTACK_CLIPS),
           clips(SearcherSpawnController::HURT_CLIPS));
  physicsSteps(5);
  const glm::vec3 diedAt = s.node().position();
  MeleeKillable* axeTarget = s.sceneObject().getComponent<MeleeKillable>();  // what the axe finds on its collider
  ASSERT_NE(axeTarget, nullptr);
  axeTarget->Kill();
  axeTarget->Kill();
  EXPECT_EQ(deaths.count(), 1);
  physicsSteps(3);
  EXPECT_EQ(searchersAlive(), 0);
  const auto hurt = voices("Searchers/Hurt");
  ASSERT_EQ(hurt.size(), 1u);
  // The cry has no parent, so it outlasts the removed Searcher and stays within a centimetre of
  // where it died.
  EXPECT_EQ(hurt[0]->Parent(), nullptr);
  EXPECT_LT(glm::distance(hurt[0]->WorldPosition(), diedAt), 0.01f);
  EXPECT_TRUE(hurt[0]->Source->isPlaying());
}

// Stuck steps add up over the Searcher's life: the free walking between the walls does not reset
// the count, so the three separate walls give 1, 2 and 3, and the third starts the hiding.
TEST_F(EnemiesTest, ThirdStuckStepOfItsLifeSinksItWithOnHiddenAfterSixTenths) {
  SearcherAiController& s = searcher(0, kPlayer.z + 9.0f);
  EventLog<SearcherAiController> deaths, hides;
  deaths.Watch(s.OnDeath);
  hides.Watch(s.OnHidden);
  // A wall put right in front of it until it is stuck, three times, with free walking in between.
  float lastStuck = 0.0f;
  for (int blocked = 1; blocked <= 3; ++blocked) {
    physicsSteps(4);
    const glm::vec3 at = s.node().position();
    // The Searcher walks towards smaller z, so a wall 0.6 m that way is right in its path.
    ink::GameObject& w = wall(at.x, at.z - 0.6f, {4, 3, 0.1f});
    ASSERT_TRUE(stepsUntil([&] { return s.StuckSteps() == blocked || s.IsHiding(); }, 10)) << blocked;
    lastStuck = now();
    // Removed so that the Searcher can walk freely again before the next wall.
    ink::destroy(w);
  }
  EXPECT_TRUE(s.IsHiding());
  ASSERT_TRUE(stepsUntil([&] { return hides.count() > 0; }, 60));
  EXPECT_NEAR(hides.times[0] - lastStuck, 0.6f, 0.065f);  // three waits of 0.2 s, each to the frame
  EXPECT_EQ(deaths.count(), 0);
  EXPECT_EQ(borders(), 0);
}

TEST_F(EnemiesTest, ABarrierOnTheSearcherTriggerLayerSinksItButLetsThePlayerThrough) {
  wall(0, kPlayer.z + 4.0f, {10, 3, 0.3f}, "SearcherTrigger");
  SearcherAiController& s = searcher(0, kPlayer.z + 8.0f);
  EventLog<SearcherAiController> deaths, hides;
  deaths.Watch(s.OnDeath);
  hides.Watch(s.OnHidden);
  // The player walks through the barrier towards the Searcher meanwhile.
  ink::CharacterController& legs = capsule();
  // The player is locked, so its capsule is moved directly: 60 moves of 0.1 m ask for 6 m, past
  // the barrier at 4 m. The small downward part keeps it on the floor.
  for (int i = 0; i < 60; ++i) {
    legs.move({0, -0.05f, 0.1f});
    physicsSteps(1);
  }
  EXPECT_GT(player().node().position().z, kPlayer.z + 5.0f) << "the barrier does not stop the player";
  EXPECT_EQ(hides.count(), 1);
  EXPECT_EQ(deaths.count(), 0);
}

// Two reasons to sink fall into the same step, and OnHidden must still be raised once.
TEST_F(EnemiesTest, ABarrierAndBeingStuckInOneStepEndItOnce) {
  SearcherAiController& s = searcher(0, kPlayer.z + 9.0f);
  EventLog<SearcherAiController> deaths, hides;
  deaths.Watch(s.OnDeath);
  hides.Watch(s.OnHidden);
  const glm::vec3 at = s.node().position();
  ink::GameObject& w = wall(at.x, at.z - 0.6f, {4, 3, 0.1f});
  // Stops one short of the limit of three, so the step after the layer change is the one that
  // meets both conditions.
  ASSERT_TRUE(stepsUntil([&] { return s.StuckSteps() == 2.0f; }, 10));
  w.setLayer(ink::layers::nameToLayer("SearcherTrigger"));  // the third stuck step also touches a barrier
  physicsSteps(60);
  EXPECT_EQ(hides.count(), 1);
  EXPECT_EQ(deaths.count(), 0);
}

// Kill is called while OnDeath is still being raised. It must not raise the event again, or the
// handler would call itself without end, and it must not add a second border.
TEST_F(EnemiesTest, AKillFromTheDeathHandlerOfAStrikeChangesNothing) {
  SearcherAiController& s = searcher(0, kPlayer.z + 3.5f);
  EventLog<SearcherAiController> deaths;
  struct Axe {
    void Handle(SearcherAiController& sender, const QEL::Core::EventArgs&) { sender.Kill(); }
  } axe;
  s.OnDeath.Add(&axe, &Axe::Handle);
  deaths.Watch(s.OnDeath);
  ASSERT_TRUE(stepsUntil([&] { return deaths.count() > 0; }, 60));
  physicsSteps(5);
  EXPECT_EQ(deaths.count(), 1);
  EXPECT_EQ(borders(), 1);
}

TEST_F(EnemiesTest, WhilePausedItStandsStillAndDoesNotStrike) {
  SearcherAiController& s = searcher(0, kPlayer.z + 5.0f);
  hub().Pause();
  // One step lets the pause take hold before the position is noted; after that it may not change
  // at all in 100 steps.
  physicsSteps(1);
  const glm::vec3 at = s.node().position();
  physicsSteps(100);
  EXPECT_EQ(s.node().position(), at);
  EXPECT_EQ(borders(), 0);
  EXPECT_FALSE(s.m_Animator->enabled());
  hub().Unpause();
  // Striking after the pause shows that the hunt was suspended and not ended.
  EXPECT_TRUE(stepsUntil([&] { return borders() == 1; }, 100));
}

TEST_F(EnemiesTest, ItLeavesASplatEveryFewTenthsThatGrowsThenShrinksAway) {
  InkEffects& ink = InkEffects::Instance();
  // Counts are compared with this starting value, so splats already lent do not matter.
  const int before = ink.LentCount();
  SearcherAiController& s = searcher(0, kPlayer.z + 9.5f);
  s.m_Animator->setBool("Attack", false);
  physicsSteps(1);
  ASSERT_EQ(ink.LentCount(), before + 1) << "the first splat at once";
  ink::GameObject* first = nullptr;
  // Picks the active child as the new splat; if several were active, the last would be taken.
  for (ink::Transform* child : ink.node().children())
    if (child->gameObject().activeSelf()) first = &child->gameObject();
  ASSERT_NE(first, nullptr);
  physicsSteps(static_cast<int>(0.26f / kDt));
  const float grown = first->transform().localScale().x;
  EXPECT_GE(grown, 1.0f);
  EXPECT_LE(grown, 1.25f);
  EXPECT_EQ(ink.LentCount(), before + 1) << "the next one comes 0.45 s after the first";
  // 0.26 s and 0.2 s make 0.46 s, just past the 0.45 s interval. The extra step makes up for the
  // casts rounding down.
  physicsSteps(static_cast<int>(0.2f / kDt) + 1);
  EXPECT_EQ(ink.LentCount(), before + 2);
  EXPECT_FLOAT_EQ(first->transform().localScale().x, grown) << "no shrinking before a second has passed";
  // Ends the trail, so no new splats are added while the old ones run out.
  s.Dispose();
  // The longest life is a 3 s wait and a 2 s shrink, 5 s in all, so 5.1 s covers the last splat.
  physicsSteps(static_cast<int>(5.1f / kDt));
  EXPECT_EQ(ink.LentCount(), before) << "every splat gone within its 1-3 s wait and 2 s shrink";
  EXPECT_FALSE(first->activeSelf());
}

// A U of walls round the player, open away from the Searcher, which stands beyond the closed side.
class UWallTest : public EnemiesTest, public ::testing::WithParamInterface<bool> {
 protected:
  // The walls need the loaded arena, so they follow the base setup. The side walls run from 3 m
  // behind the player to 2 m in front, where the cross wall closes the U.
  void SetUp() override {
    EnemiesTest::SetUp();
    wall(0, kPlayer.z + 2.0f, {7, 3, 0.3f});
    wall(-3.5f, kPlayer.z - 0.5f, {0.3f, 3, 5});
    wall(3.5f, kPlayer.z - 0.5f, {0.3f, 3, 5});
  }
};

// The walls were added after the arena's bake, so the mesh is baked again for paths to lead round
// them. With the mesh dropped, the Searcher gets stuck at the closed side and hides.
TEST_P(UWallTest, WithANavigationMeshItWalksRoundAndArrivesWithoutOneItSinks) {
  const bool navigation = GetParam();
  if (navigation)
    rebake();
  else
    dropNavigation();
  SearcherAiController& s = searcher(0, kPlayer.z + 7.0f);
  EventLog<SearcherAiController> deaths, hides;
  deaths.Watch(s.OnDeath);
  hides.Watch(s.OnHidden);
  // Waits for either ending, since which one comes depends on the parameter; the checks below then
  // demand exactly one of them.
  ASSERT_TRUE(stepsUntil([&] { return deaths.count() + hides.count() > 0; }, 400));
  EXPECT_EQ(deaths.count(), navigation ? 1 : 0);
  EXPECT_EQ(hides.count(), navigation ? 0 : 1);
  EXPECT_EQ(borders(), navigation ? 1 : 0);
}
INSTANTIATE_TEST_SUITE_P(Navigation, UWallTest, ::testing::Bool());

}  // namespace
