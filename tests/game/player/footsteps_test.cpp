// Footsteps: surface choice, the step cadence, silence when inactive or without clips, and surfaces underfoot.
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/player/character_footsteps.hpp"
#include "tests/game/player/player_fixture.hpp"

namespace {

// Each call makes a separate clip, so the wood and ink clips compare as different although they
// are created alike.
ink::AssetPtr<ink::AudioClip> silentClip() {
  return ink::AudioClip::create("Step", 80, 1, 8000);
}

// Tests bare CharacterFootsteps objects without a player: the step driver's callback advances the
// cycle, and the scripted move axis decides whether it counts as moving.
class FootstepsTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    wood = silentClip();
    ink = silentClip();
  }
  // Activation has to come before a surface is chosen, because inactive footsteps ignore
  // SetFootstepType.
  CharacterFootsteps active() {
    CharacterFootsteps steps;
    steps.SetActive(true);
    return steps;
  }
  // One clip per surface makes the clip played predictable, so the tests can compare LastClip
  // directly.
  CharacterFootsteps::Table table() {
    return {FootstepsDataVO::Create(FootstepTypes::WOOD, {wood}), FootstepsDataVO::Create(FootstepTypes::INK, {ink})};
  }
  // Physics steps at which a step sounded, driving the cycle at (magnitude, speed) with the move axis held.
  std::vector<int> stepsOver(CharacterFootsteps& steps, int count, float magnitude, float speed) {
    std::vector<int> sounded;
    int n = 0;
    uint64_t before = steps.StepsPlayed();
    StepDriver& host = driver();
    host.onStep = [&] {
      steps.ProgressStepCycle(magnitude, speed);
      // A footstep shows as a change of the running counter across one call. n starts at 0, so
      // index 0 means the very first driven step.
      if (steps.StepsPlayed() != before) sounded.push_back(n);
      before = steps.StepsPlayed();
      ++n;
    };
    physicsSteps(count);
    // The callback captures this function's locals by reference; left in place, the next physics
    // step would write to variables that no longer exist.
    host.onStep = nullptr;
    return sounded;
  }
  // The member ink shares its name with the namespace; ink:: still finds the namespace, because
  // lookup before :: ignores variables.
  ink::AssetPtr<ink::AudioClip> wood, ink;
};

TEST_F(FootstepsTest, ASurfaceWithoutAnEntryKeepsThePreviousClips) {
  CharacterFootsteps steps = active();
  steps.Init(table(), false);
  steps.SetFootstepType(FootstepTypes::INK);
  steps.SetFootstepType(FootstepTypes::INK_DEEP);
  EXPECT_EQ(steps.CurrentFootstepType(), FootstepTypes::INK);
  steps.PlayFootStepAudio();
  EXPECT_EQ(steps.LastClip(), ink);
  steps.SetFootstepType(FootstepTypes::WOOD);
  steps.PlayFootStepAudio();
  EXPECT_EQ(steps.LastClip(), wood);
}

TEST_F(FootstepsTest, TheCadenceFollowsTheSpeedAndTheFirstStepSoundsAtOnce) {
  struct Case {
    float speed;
    float interval;  // physics steps between footsteps: 8 / ((speed + speed) × 0.02)
  };
  // 0.5 s at the walking speed, 0.33 s running, 0.8 s slowed (a step more where rounding leaves the mark unpassed).
  for (const Case& c : {Case{8, 25}, Case{12, 16.7f}, Case{5, 40}}) {
    // A new object for each speed, so that the unfinished interval of one case does not shift the
    // first step of the next.
    CharacterFootsteps steps = active();
    steps.Init(table(), false);
    steps.SetFootstepType(FootstepTypes::WOOD);
    script->axis("Vertical", 1);
    // Ninety steps give at least one full gap even at the slowest speed: at speed 5 the footsteps
    // fall near steps 0, 40 and 80.
    const std::vector<int> sounded = stepsOver(steps, 90, c.speed, c.speed);
    ASSERT_GE(sounded.size(), 2u) << c.speed;
    EXPECT_EQ(sounded[0], 0) << "the first moving step sounds";
    // Footsteps fall on whole physics steps, so an interval of 16.7 shows up as gaps of 16 or 17;
    // the tolerance of 1 covers that.
    for (size_t i = 1; i < sounded.size(); ++i) EXPECT_NEAR(sounded[i] - sounded[i - 1], c.interval, 1.0f) << c.speed;
  }
}

TEST_F(FootstepsTest, StandingStillNeverAdvancesTheCycleAndStoppingKeepsIt) {
  CharacterFootsteps steps = active();
  steps.Init(table(), false);
  steps.SetFootstepType(FootstepTypes::WOOD);
  script->axis("Vertical", 1);
  EXPECT_EQ(stepsOver(steps, 10, 8, 8).size(), 1u);  // one step at once, the next due 25 steps in
  script->axis("Vertical", 0);
  EXPECT_TRUE(stepsOver(steps, 50, 8, 8).empty()) << "sliding with the axes at 0 sounds nothing";
  script->axis("Vertical", 1);
  const std::vector<int> resumed = stepsOver(steps, 30, 8, 8);
  ASSERT_EQ(resumed.size(), 1u);
  // The first run used steps 0 to 9 of the interval and the 50 idle ones add nothing, so the
  // footstep due at 25 comes at 25 - 10 = 15. A cycle that restarted would sound at 0.
  EXPECT_EQ(resumed[0], 15) << "the rest of the interval is used up first";
}

TEST_F(FootstepsTest, InactiveFootstepsStoreNothingAndEmptyFoldersAreSilent) {
  CharacterFootsteps inactive;
  inactive.Init(table(), false);
  inactive.SetFootstepType(FootstepTypes::WOOD);
  EXPECT_EQ(inactive.CurrentFootstepType(), FootstepTypes::NONE);
  script->axis("Vertical", 1);
  EXPECT_TRUE(stepsOver(inactive, 30, 8, 8).empty());

  CharacterFootsteps empty = active();
  // The surface has an entry here, but its clip list is empty: the counter must then stay still,
  // so a step without a clip is not counted as played.
  empty.Init({FootstepsDataVO::Create(FootstepTypes::WOOD, {})}, false);
  empty.SetFootstepType(FootstepTypes::WOOD);
  EXPECT_TRUE(stepsOver(empty, 30, 8, 8).empty());
}

TEST_F(FootstepsTest, DisposalEmptiesTheTable) {
  CharacterFootsteps steps = active();
  // t shares its entries with the table given to Init, which is how the disposal inside steps can
  // be seen from here.
  CharacterFootsteps::Table t = table();
  steps.Init(t, false);
  steps.Dispose();
  EXPECT_TRUE(t[0]->IsDisposed);
  EXPECT_TRUE(t[0]->Clips.empty());
  steps.SetFootstepType(FootstepTypes::INK);
  EXPECT_EQ(steps.CurrentFootstepType(), FootstepTypes::NONE);
}

class PlayerSurfaces : public PlayerTest {};

TEST_F(PlayerSurfaces, TheSurfaceUnderfootPicksTheFootsteps) {
  startChapter();
  PlayerController& p = player();
  p.Unlock();
  // Walking gives the 25-step interval that the movement below is timed against.
  p.StopRunning();
  // The blocks are 6 wide and 10 apart, which leaves gaps of 4, so the player never stands on two
  // surfaces at once.
  box({20, 0, 20}, {6, 1, 6}, "Ink");
  box({30, 0, 20}, {6, 1, 6}, "Stairs");
  box({40, 0, 20}, {6, 1, 6}, "DeepInk");
  box({50, 0, 20}, {6, 1, 6}, "Finish");
  struct Case {
    float x;
    FootstepTypes expected;
    const char* folder;
  };
  // "Finish" has no footsteps of its own and falls back to WOOD, the same result as on the room's
  // own floor.
  const Case cases[] = {{20, FootstepTypes::INK, "Audio/SFX/Footsteps/Player/Ink/"},
                        {30, FootstepTypes::WOOD_STAIRS, "Audio/SFX/Footsteps/Player/WoodStairs/"},
                        {40, FootstepTypes::INK_DEEP, "Audio/SFX/Footsteps/Player/InkDeep/"},
                        {50, FootstepTypes::WOOD, "Audio/SFX/Footsteps/Player/Wood/"},
                        {-1, FootstepTypes::WOOD, "Audio/SFX/Footsteps/Player/Wood/"}};
  for (const Case& c : cases) {
    // A negative x selects the room's own floor. The blocks are centred at y 0 and 1 high, so
    // their top is at 0.5, and the player's node sits 0.95 above whatever it stands on.
    placePlayer(c.x < 0 ? glm::vec3(0, 0.95f, -1) : glm::vec3(c.x, 0.5f + 0.95f, 20));
    physicsSteps(2);
    const uint64_t before = p.Footsteps().StepsPlayed();
    // Forth and back: a whole step interval without leaving the block.
    script->axis("Vertical", 1);
    // 13 + 13 = 26 steps, one more than the walking interval of 25, so a footstep falls due
    // whatever remainder the previous surface left.
    physicsSteps(13);
    script->axis("Vertical", -1);
    physicsSteps(13);
    script->axis("Vertical", 0);
    EXPECT_EQ(p.Footsteps().CurrentFootstepType(), c.expected) << c.x;
    // Must hold before the clip is looked at: without a new footstep, LastClip would still be the
    // one from the previous surface.
    ASSERT_GT(p.Footsteps().StepsPlayed(), before) << c.x;
    ASSERT_TRUE(p.Footsteps().LastClip()) << c.x;
    EXPECT_TRUE(p.Footsteps().LastClip()->path().starts_with(c.folder)) << p.Footsteps().LastClip()->path();
  }
}

// Footsteps without clips are silent and raise no error, so an empty folder would otherwise go
// unnoticed. InkStairs is covered here although no block above uses it.
TEST_F(PlayerSurfaces, EverySurfaceFolderShipsClips) {
  startChapter();
  for (const char* folder : {"Audio/SFX/Footsteps/Player/Wood", "Audio/SFX/Footsteps/Player/WoodStairs",
                             "Audio/SFX/Footsteps/Player/Ink", "Audio/SFX/Footsteps/Player/InkStairs",
                             "Audio/SFX/Footsteps/Player/InkDeep"})
    EXPECT_FALSE(hub().GetAudioClips(folder).empty()) << folder;
}

}  // namespace
