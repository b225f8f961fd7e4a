// Walking, running, slowing, jumping, gravity, ledges, planks and the locks, through scripted input.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/physics/character_controller.hpp"
#include "engine/math/mathf.hpp"
#include "engine/physics/physics_world.hpp"
#include "tests/game/player/player_fixture.hpp"

namespace {

// The vertical part is left out, so the pull that holds a grounded player down does not count as
// speed.
float horizontalSpeed(const ink::CharacterController& c) { return std::hypot(c.velocity().x, c.velocity().z); }

class PlayerMovement : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    startChapter();
    // Players start locked, so the walking tests need this; tests about locks set their own
    // afterwards.
    player().Unlock();
    player().StopRunning();
  }
  // The horizontal speed reached after a few steps of holding the move axes.
  float speedWith(float x, float y) {
    script->axis("Horizontal", x).axis("Vertical", y);
    physicsSteps(5);
    const float speed = horizontalSpeed(capsule());
    script->axis("Horizontal", 0).axis("Vertical", 0);
    // One step with the axes at 0 lets the player read the release before the next measurement.
    physicsSteps(1);
    return speed;
  }
};

TEST_F(PlayerMovement, TheChapterPlayerRestsOnTheFloorAndStartsLocked) {
  EXPECT_TRUE(capsule().isGrounded());
  // The node sits at the middle of the capsule, so the feet are half its height lower.
  const float feet = player().node().position().y - capsule().height() * 0.5f;
  EXPECT_NEAR(feet, 0.0f, 0.06f);
  player().Lock();
  EXPECT_TRUE(player().isLocked());
}

TEST_F(PlayerMovement, SpeedFollowsWalkingRunningAndSlowing) {
  struct Case {
    const char* what;
    std::function<void(PlayerController&)> set;
    float x, y, speed;
  };
  // The direction is scaled to length 1 before the speed is applied: (1, 1) has length 1.41 and
  // (0, 0.5) has 0.5, yet both give 8. The fifth case sets running and slowing together, and 5
  // wins over 12.
  const Case cases[] = {
      {"walking forward", [](PlayerController&) {}, 0, 1, 8},
      {"a diagonal is not faster", [](PlayerController&) {}, 1, 1, 8},
      {"on the ground the direction is made whole", [](PlayerController&) {}, 0, 0.5f, 8},
      {"always running", [](PlayerController& p) { p.AlwaysRunning(); }, 0, 1, 12},
      {"slowed beats running", [](PlayerController& p) { p.AlwaysRunning(); p.SlowSpeed(); }, -1, 0, 5},
      {"a scripted walk speed", [](PlayerController& p) { p.SetMoveSpeed(3); }, 0, -1, 3},
  };
  for (const Case& c : cases) {
    // Each case starts from the same spot, so the distance walked does not add up until a wall
    // stops the player and spoils the speed.
    placePlayer({0, 0.95f, -1});
    physicsSteps(2);
    // These three calls undo what the last case set. Without them the running of the fourth case
    // or the slowing of the fifth would leak into the scripted speed of 3.
    player().StopRunning();
    player().ResetSpeed();
    player().SetMoveSpeed(8);
    c.set(player());
    EXPECT_NEAR(speedWith(c.x, c.y), c.speed, 0.05f) << c.what;
  }
}

TEST_F(PlayerMovement, ALockedPlayerNeitherWalksNorJumpsButStillFalls) {
  player().Lock();
  const glm::vec3 start = player().node().position();
  // Both inputs are given at once, so one unchanged position covers walking and jumping.
  script->axis("Vertical", 1).tap("space");
  physicsSteps(10);
  EXPECT_NEAR(glm::distance(player().node().position(), start), 0.0f, 1e-3f);
  EXPECT_FALSE(player().isJumping());

  // The drop is 2.5 − 0.95 = 1.55 units. At about 29.4 units/s² that takes some 0.33 s, well
  // inside the 0.6 s of 30 steps.
  placePlayer({0, 2.5f, -1});
  physicsSteps(30);
  EXPECT_TRUE(capsule().isGrounded()) << "gravity still holds a locked player";
}

TEST_F(PlayerMovement, AJumpLeavesAtTenUnitsPerSecondAndFallsUnderTripleGravity) {
  // Gravity points down, so g is negative, about −29.4; the formulas below add it or negate it
  // accordingly.
  const float g = ink::PhysicsWorld::current().gravity().y * 3.0f;
  script->tap("space");
  physicsSteps(2);
  ASSERT_TRUE(player().isJumping());
  EXPECT_FALSE(capsule().isGrounded());
  // The press is read in a frame and performed in the next physics step.
  EXPECT_FLOAT_EQ(player().MoveDirection().y, 10.0f);
  // One more step takes 29.4 × 0.02 = 0.59 off the upward speed, leaving about 9.41.
  physicsSteps(1);
  EXPECT_NEAR(player().MoveDirection().y, 10.0f + g * kDt, 1e-3f) << "each airborne step adds triple gravity";
  // Counting starts at 2 for the step that performed the jump and the one just run. The limit of
  // 200 ends the loop if the player never lands.
  int airborne = 2;
  while (!capsule().isGrounded() && airborne < 200) {
    physicsSteps(1);
    ++airborne;
  }
  // Up and down again: about 2 × 10 / 29.4 s.
  EXPECT_NEAR(airborne * kDt, 2.0f * 10.0f / -g, 0.06f);
  EXPECT_FALSE(player().isJumping());
  physicsSteps(3);
  EXPECT_GT(player().HeadBob().JumpOffset, 0.0f) << "the landing dips the head";
  // The dip has to end at exactly 0 within another half second, not merely fade towards it.
  physicsSteps(25);
  EXPECT_EQ(player().HeadBob().JumpOffset, 0.0f);
}

TEST_F(PlayerMovement, ThePlaceholderRoomsStepsCanBeClimbed) {
  // Two steps of 0.2 at the north wall; the upper one's top is 0.4 above the floor.
  placePlayer({0, 0.95f, 1.0f});
  physicsSteps(2);
  script->axis("Vertical", 1);
  // At the walking speed of 8, these 0.8 s allow up to 6.4 units of travel.
  physicsSteps(40);
  script->axis("Vertical", 0);
  physicsSteps(5);
  EXPECT_TRUE(capsule().isGrounded());
  // The feet must be at 0.4, the top of the upper step; stopping on the lower one would give 0.2
  // and fail.
  EXPECT_NEAR(player().node().position().y - capsule().height() * 0.5f, 0.4f, 0.06f);
  EXPECT_EQ(player().Footsteps().CurrentFootstepType(), FootstepTypes::WOOD_STAIRS);
}

TEST_F(PlayerMovement, AJumpIsIgnoredWhileMoveLockedOrWithJumpingLocked) {
  // The first pass uses the movement lock and the second the jump lock; either alone must swallow
  // the press.
  for (int lockKind = 0; lockKind < 2; ++lockKind) {
    if (lockKind == 0) player().LockMovement(); else player().LockJump();
    script->tap("space");
    physicsSteps(3);
    EXPECT_FALSE(player().isJumping()) << lockKind;
    // This asks for no upward speed rather than for 0, because a grounded player is held down with
    // a negative one.
    EXPECT_FALSE(player().MoveDirection().y > 0.0f) << lockKind;
    // Both locks are released whichever was set, so the second pass tests the jump lock on its
    // own.
    player().UnlockMovement();
    player().UnlockJump();
    physicsSteps(2);
  }
}

TEST_F(PlayerMovement, AMoveLockedPlayerHangsInTheAir) {
  placePlayer({0, 2.0f, -1});
  // Unlike Lock(), which still lets the player fall, this lock also suspends gravity. In the 0.4 s
  // that follow, a free fall would cover about 2.4 units, enough to reach the floor.
  player().LockMovement();
  physicsSteps(20);
  EXPECT_NEAR(player().node().position().y, 2.0f, 1e-4f);
  player().UnlockMovement();
  physicsSteps(40);
  EXPECT_TRUE(capsule().isGrounded());
}

TEST_F(PlayerMovement, WalkingOffALedgeFallsFromRest) {
  // A platform outside the room: walking off its edge leaves open air below.
  box({20, 0, 20}, {2, 1, 2});
  // The box is 1 high around y = 0, so its top is at 0.5; 0.95 more is the height of the player's
  // middle when standing.
  placePlayer({20, 0.5f + 0.95f, 20});
  physicsSteps(3);
  ASSERT_TRUE(capsule().isGrounded());
  script->axis("Horizontal", 1);
  int steps = 0;
  // The edge is 1 unit away at x = 21 and a step covers 8 × 0.02 = 0.16, so few steps are needed;
  // the limit only guards against a player that never leaves the ground.
  while (capsule().isGrounded() && steps < 100) {
    physicsSteps(1);
    ++steps;
  }
  ASSERT_FALSE(capsule().isGrounded());
  // The loop stops on the step that loses the ground. This one is the first to start in the air,
  // so the speed should be −29.4 × 0.02, about −0.59.
  physicsSteps(1);
  const float g = ink::PhysicsWorld::current().gravity().y * 3.0f;
  // One airborne step from rest, not from the −10 that held the player down.
  EXPECT_NEAR(player().MoveDirection().y, g * kDt, 1e-3f);
}

TEST_F(PlayerMovement, AStaticPlankPushesThePlayerOffUnlessLocked) {
  // The plank's edge lies off to the player's west: the push is eastwards.
  box({20, 0, 20}, {2, 1, 2}, "", "StaticPlank");
  for (bool locked : {false, true}) {
    // The box ends at x = 21, so the player's middle is 0.2 beyond the edge.
    placePlayer({21.2f, 0.5f + 0.95f, 20});
    physicsSteps(1);
    // Read after the first step, which may already push an unlocked player, so that only movement
    // made under the chosen lock is compared.
    const float x = player().node().position().x;
    if (locked) player().Lock(); else player().Unlock();
    physicsSteps(3);
    if (locked)
      EXPECT_NEAR(player().node().position().x, x, 1e-3f) << "a locked player is not pushed";
    else
      EXPECT_GT(player().node().position().x, x + 0.1f) << "pushed away from the plank without input";
  }
}

TEST_F(PlayerMovement, APausedGameHoldsThePlayerStill) {
  hub().Pause();
  ASSERT_TRUE(hub().isPaused());
  const glm::vec3 start = player().node().position();
  // The axes stay held through the pause and after it, so the same input that does nothing here
  // moves the player once the game resumes.
  script->axis("Vertical", 1).axis("Mouse X", 1);
  physicsSteps(10);
  EXPECT_EQ(player().node().position(), start);
  hub().Unpause();  // the player is let go once the menu has played out (0.5 s)
  // 40 steps are 0.8 s: 0.5 s for the menu to play out, then about 0.3 s of walking.
  physicsSteps(40);
  EXPECT_GT(glm::distance(player().node().position(), start), 0.1f);
}

TEST_F(PlayerMovement, ACutSceneRotationLockFramesTheViewAndUnlockingRestoresTheClamps) {
  player().LockRotation(30, 20);
  EXPECT_TRUE(player().Look().hasHorizontalLock);
  EXPECT_FLOAT_EQ(player().Look().HorizontalClamp(), 30.0f);
  EXPECT_FLOAT_EQ(player().Look().VerticalClamp(), 20.0f);
  // The mouse is held for 30 steps so that the view runs into the clamp; the yaw must stop at 30
  // however much input follows.
  script->axis("Mouse X", 4).axis("Mouse Y", 4);
  physicsSteps(30);
  float yaw = ink::quat::toEuler(player().node().localRotation()).y;
  // A yaw above 180 is read as a negative turn, so 330 becomes −30 and a turn to the wrong side
  // fails.
  EXPECT_NEAR(yaw > 180.0f ? yaw - 360.0f : yaw, 30.0f, 0.05f);
  player().UnlockRotation();
  EXPECT_FALSE(player().Look().hasHorizontalLock);
  EXPECT_FLOAT_EQ(player().Look().VerticalClamp(), 85.0f);
  // A scripted look rotation takes over the targets at once.
  script->axis("Mouse X", 0).axis("Mouse Y", 0);
  player().LookRotation(ink::quat::euler(0, 90, 0), ink::quat::euler(10, 0, 0));
  // The rotation is split: the player's node takes the turn of 90 and the head container the tilt
  // of 10, both within a single step.
  physicsSteps(1);
  EXPECT_LT(ink::quat::angle(player().node().localRotation(), ink::quat::euler(0, 90, 0)), 0.01f);
  EXPECT_LT(ink::quat::angle(player().HeadContainer()->localRotation(), ink::quat::euler(10, 0, 0)), 0.01f);
}

}  // namespace
