// The generated test level loaded as the game loads it: its floors carry their surface tags, the doorway lets a
// ray through where the wall stops one, and the player, steered by scripted input, walks from the workshop through
// the doorway and up the stairs to the gallery.
#include <cmath>

#include "engine/physics/character_controller.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/primitive_colliders.hpp"
#include "engine/core/game_object.hpp"
#include "game/player/footstep_types.hpp"
#include "game/world/door_controller.hpp"
#include "tests/game/player/player_fixture.hpp"

namespace {

class LevelPlay : public PlayerTest {
 protected:
  // The base fixture is set up first, because the chapter is started and the player fetched
  // through it.
  void SetUp() override {
    PlayerTest::SetUp();
    startChapter("LevelgenTest");
    player().Unlock();
    player().StopRunning();
  }
  // The two points must differ: the direction is normalised, which a zero vector does not survive.
  std::optional<ink::RaycastHit> ray(glm::vec3 from, glm::vec3 to) {
    return ink::PhysicsWorld::current().raycast(from, glm::normalize(to - from), glm::distance(from, to));
  }
  // Looks from 1 m above the point to 1 m below it, so `at` must be near the surface meant. The
  // gallery probe at y 1.6 ends at 0.6 and cannot reach a floor at 0.
  std::string tagBelow(glm::vec3 at) {
    auto hit = ray(at + glm::vec3(0, 1, 0), at - glm::vec3(0, 1, 0));
    return hit ? hit->gameObject()->tag() : "(nothing)";
  }
  // Walks towards `target` (turning the body to face it each step, holding forward) until within `near` metres.
  bool walkTo(glm::vec3 target, float near = 0.4f, int maxSteps = 600) {
    // The axis stays held until it is set back, so both ways out of this function release it.
    script->axis("Vertical", 1);
    for (int i = 0; i < maxSteps; ++i) {
      // The heading is worked out afresh each step, so sliding along something is corrected.
      // Height is dropped from the distance: arriving says nothing of the level the player stands
      // on, which is why the stair test checks feet() as well.
      glm::vec3 p = player().node().position();
      glm::vec3 d = target - p;
      d.y = 0;
      // Tested before the direction is normalised, so a player already on the target causes no
      // division by zero.
      if (glm::length(d) < near) {
        script->axis("Vertical", 0);
        physicsSteps(2);
        return true;
      }
      player().LookRotation(glm::quatLookAtLH(glm::normalize(d), glm::vec3(0, 1, 0)));
      physicsSteps(1);
    }
    script->axis("Vertical", 0);
    return false;
  }
  // The node sits at the middle of the capsule, so half its height comes off.
  float feet() { return player().node().position().y - capsule().height() * 0.5f; }
  DoorController& door() {
    ink::GameObject* root = ink::GameObject::find("ArchiveDoor");
    EXPECT_NE(root, nullptr);
    return *root->getComponentInChildren<DoorController>();
  }
};

TEST_F(LevelPlay, FloorsCarryTheTagsTheFootstepsRead) {
  EXPECT_EQ(tagBelow({3, 0, 3}), "Untagged") << "plank floor";
  EXPECT_EQ(tagBelow({5.9f, 0, 1.2f}), "Ink") << "the ink pool";
  EXPECT_EQ(tagBelow({14.8f, 0.8f, 1.0f}), "Stairs") << "the ramp of the flight";
  EXPECT_EQ(tagBelow({18, 1.6f, 3}), "Untagged") << "the gallery";
}

TEST_F(LevelPlay, ARayThroughTheDoorwayPassesAndOneAtTheWallStops) {
  const auto closed = ray({9, 1.2f, 3}, {15, 1.2f, 3});
  ASSERT_TRUE(closed);
  EXPECT_NEAR(closed->point.x, 12.07f, 0.05f) << "the closed door's leaf";
  door().Open(0.1f);
  // The steps give the door time to move before the second ray is cast.
  physicsSteps(15);
  const auto through = ray({9, 1.2f, 3}, {15, 1.2f, 3});
  // A trigger met in the doorway is accepted; only a solid collider fails.
  EXPECT_FALSE(through && !through->collider->isTrigger()) << "the open doorway: " << (through ? through->gameObject()->name() : "");
  const auto wall = ray({9, 1.2f, 1.5f}, {15, 1.2f, 1.5f});
  ASSERT_TRUE(wall);
  EXPECT_NEAR(wall->point.x, 12.0f, 0.01f) << "the workshop's east wall";
}

// Each leg starts where the last one ended, so a leg that fails stops the test.
TEST_F(LevelPlay, ThePlayerWalksThroughTheDoorAndUpTheStairs) {
  ASSERT_TRUE(walkTo({5.9f, 0, 1.2f}));
  EXPECT_EQ(player().Footsteps().CurrentFootstepType(), FootstepTypes::INK) << "standing in the pool";
  ASSERT_TRUE(walkTo({11.0f, 0, 3.0f}));
  // walkTo leaves the player facing along its last leg. Here the body is turned to +x, towards the
  // door, and stepped before the key is tapped.
  player().LookRotation(glm::quatLookAtLH(glm::vec3(1, 0, 0), glm::vec3(0, 1, 0)));
  physicsSteps(2);
  script->tap("e");
  physicsSteps(60);
  ASSERT_TRUE(door().IsOpen()) << "the player used the door";
  ASSERT_TRUE(walkTo({13.2f, 0, 3.0f})) << "through the doorway";
  EXPECT_GT(player().node().position().x, 12.2f) << "in the archive";
  // Lines the player up with the flight at z 1, so that the next leg climbs it straight.
  ASSERT_TRUE(walkTo({13.0f, 0, 1.0f}));
  ASSERT_TRUE(walkTo({16.8f, 1.6f, 1.0f})) << "up the flight";
  EXPECT_NEAR(feet(), 1.6f, 0.08f) << "on the gallery";
  ASSERT_TRUE(walkTo({17.5f, 1.6f, 3.0f}));
  EXPECT_NEAR(feet(), 1.6f, 0.08f) << "still up there";
}

}  // namespace
