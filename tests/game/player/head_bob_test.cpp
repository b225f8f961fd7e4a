// The landing dip's depth and length, the bob's cycle, and standing still.
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/mathf.hpp"
#include "game/player/first_person_head_bob.hpp"
#include "tests/game/player/player_fixture.hpp"

namespace {

// Provides a bare head for testing the bob on its own; the tests that call startChapter use the
// player's containers instead and leave this head alone.
class HeadBobTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    head = &ink::GameObject::create("Head").transform();
    head->setLocalPosition({0, 0.7f, 0.2f});
  }
  ink::Transform* head = nullptr;
};

TEST_F(HeadBobTest, TheLandingDipGoesDownATenthAndBackOverFourTenthsOfASecond) {
  FirstPersonHeadBob bob;
  bob.Init(*head, 8);
  StepDriver& host = driver();
  std::vector<float> offsets;
  // Samples the offset once per physics step, so an index in offsets converts to time by
  // multiplying with kDt.
  host.onStep = [&] { offsets.push_back(bob.JumpOffset); };
  host.startRoutine(bob.DoJumpBob());
  // Five steps more than the twenty the dip takes, so the last sample lies after its end and has
  // to be exactly 0.
  physicsSteps(25);
  float deepest = 0.0f;
  int lastNonZero = -1;
  for (size_t i = 0; i < offsets.size(); ++i) {
    deepest = std::max(deepest, offsets[i]);
    if (offsets[i] > 1e-6f) lastNonZero = static_cast<int>(i);
  }
  EXPECT_LE(deepest, 0.1f + 1e-6f);
  // Samples can miss the exact bottom of the dip, hence a band from 0.09 to 0.1 and not one value.
  EXPECT_GT(deepest, 0.09f);
  // Twenty steps of 0.02 s: ten down, ten up, then exactly 0.
  EXPECT_NEAR((lastNonZero + 1) * kDt, 0.4f, kDt + 1e-4f);
  EXPECT_EQ(offsets.back(), 0.0f);
}

TEST_F(HeadBobTest, ADisabledBobNeitherDipsNorMoves) {
  FirstPersonHeadBob bob;
  bob.Init(*head, 8);
  bob.SetActive(false);
  StepDriver& host = driver();
  // The routine is started and the position updated even though the bob is off, so the test shows
  // that both paths respect the switch.
  host.startRoutine(bob.DoJumpBob());
  host.onStep = [&] { bob.UpdateCameraPosition(8, 8); };
  physicsSteps(5);
  EXPECT_EQ(bob.JumpOffset, 0.0f);
  EXPECT_EQ(head->localPosition(), glm::vec3(0, 0.7f, 0.2f));
}

TEST_F(HeadBobTest, WalkingBobsSidewaysAndUpAndStandingStillOnlyRestoresTheHeight) {
  startChapter();
  PlayerController& p = player();
  p.Unlock();
  p.StopRunning();
  ink::Transform& container = *p.HeadContainer();
  // Offsets are measured from this position, since the container need not rest at the origin.
  const glm::vec3 rest = container.localPosition();
  script->axis("Vertical", 1);
  float widest = 0.0f, highest = 0.0f;
  for (int i = 0; i < 20; ++i) {
    physicsSteps(1);
    widest = std::max(widest, std::abs(container.localPosition().x - rest.x));
    highest = std::max(highest, container.localPosition().y - rest.y);
  }
  EXPECT_GT(widest, 0.05f);
  EXPECT_LE(widest, 0.15f + 1e-4f);
  EXPECT_GT(highest, 0.05f);
  EXPECT_FLOAT_EQ(container.localPosition().z, rest.z) << "the head keeps its depth";
  // Stopping freezes the sideways offset wherever the sway had got to; the height alone returns to
  // rest, within three steps.
  const float sideways = container.localPosition().x;
  script->axis("Vertical", 0);
  physicsSteps(3);
  EXPECT_FLOAT_EQ(container.localPosition().x, sideways);
  EXPECT_FLOAT_EQ(container.localPosition().y, rest.y);
}

// One sideways sway of the head per footstep, walking or running, so the view keeps time with the feet.
TEST_F(HeadBobTest, TheShippedBobSwaysOnceForEveryFootstep) {
  startChapter();
  PlayerController& p = player();
  // The floor runs from z 60 to 140 with its top at y 0. Starting at 65, a player running at 12
  // for 2 s covers 24 units and stays well on it.
  box({0, -0.5f, 100}, {20, 1, 80});
  for (const bool running : {false, true}) {
    SCOPED_TRACE(running ? "running" : "walking");
    placePlayer({0, 0.95f, 65});
    physicsSteps(5);
    if (running) p.AlwaysRunning(); else p.StopRunning();
    ink::Transform& container = *p.HeadContainer();
    const uint64_t before = p.Footsteps().StepsPlayed();
    int sways = 0;
    float last = container.localPosition().x;  // the head container rests at x 0
    script->axis("Vertical", 1);
    for (int i = 0; i < 100; ++i) {
      physicsSteps(1);
      const float now = container.localPosition().x;
      // Counts crossings from negative to non-negative x, of which a full left-right sway has
      // exactly one.
      if (last < 0.0f && now >= 0.0f) ++sways;
      last = now;
    }
    script->axis("Vertical", 0);
    const auto steps = static_cast<int>(p.Footsteps().StepsPlayed() - before);
    // In 100 steps a walking interval of 25 fits 4 times and a running one of 16.7 about 6 times.
    EXPECT_GE(steps, running ? 6 : 4);
    // One of difference is allowed, because the run can begin and end partway through a sway.
    EXPECT_NEAR(sways, steps, 1);
  }
}

TEST_F(HeadBobTest, TheCameraSwayRunsWhileLockedOnlyWhenAllowed) {
  startChapter();
  PlayerController& p = player();
  ink::Transform& container = *p.CameraParent();
  // Compares just the first and last rotation, so it reports whether the container has turned over
  // n steps, not by how much.
  auto swaysOver = [&](int n) {
    const glm::quat before = container.localRotation();
    physicsSteps(n);
    return ink::quat::angle(before, container.localRotation()) > 1e-4f;
  };
  p.Lock();
  EXPECT_FALSE(swaysOver(30));
  p.CameraSwaySetActive(true);
  EXPECT_TRUE(swaysOver(30));
  // With the permission withdrawn but the player unlocked the sway still runs: the flag matters
  // only during a lock.
  p.CameraSwaySetActive(false);
  p.Unlock();
  EXPECT_TRUE(swaysOver(30));
  // The noise term alone: well under a degree or two off the container's rest.
  EXPECT_LT(ink::quat::angle(glm::quat(1, 0, 0, 0), container.localRotation()), 2.0f);
}

}  // namespace
