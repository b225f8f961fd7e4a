// Doors: use, open and close with their sounds, events and collider, locks and rattles, silence.
#include <gtest/gtest.h>

#include "engine/math/mathf.hpp"
#include "game/world/door_controller.hpp"
#include "tests/game/world/world_fixture.hpp"

namespace {

// Drives one door prefab through its whole cycle: a use by key or a direct call starts a swing,
// and the tests step the physics to look at it midway and after its end. SetUp spawns the door
// ahead of the player and hooks counters to its three events, then takes one step before the test
// begins. State and events change when a swing starts, while the angle, the collider and the
// callback follow as it runs out. Times are counted in steps of 0.02 s.
class DoorTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    root = &spawn("GamePlay/Props/Doors/Door", {0.0f, 0.0f, 0.5f});
    door = root->getComponentInChildren<DoorController>();
    ASSERT_NE(door, nullptr);
    opened.Watch(door->OnOpened);
    closed.Watch(door->OnClosed);
    used.Watch(door->OnInteracted);
    physicsSteps(1);
  }
  // Measures the parent of the door's object, which is what turns, against the identity rotation
  // (w = 1 comes first). The result has no sign, so it tells how far the door is open but not to
  // which side.
  float hingeAngle() const { return ink::quat::angle(door->transform().parent()->localRotation(), glm::quat(1, 0, 0, 0)); }
  bool colliderOn() const { return door->getComponent<ink::Collider>()->enabled(); }
  void use() {
    script->tap("e");
    physicsSteps(2);
  }
  ink::GameObject* root = nullptr;
  DoorController* door = nullptr;
  EventCounter<DoorController> opened, closed;
  EventCounter<Interactable> used;
};

TEST_F(DoorTest, UsingAClosedDoorOpensItWithItsSoundAndTheColliderOffDuringTheSwing) {
  // Taken before the use because the leaf moves with its hinge; the sound has to stay where the
  // closed leaf was.
  const glm::vec3 closedAt = door->transform().position();
  script->tap("e");
  physicsSteps(1);
  EXPECT_TRUE(door->IsOpen()) << "open from the start of the swing";
  EXPECT_EQ(opened.count, 1);
  EXPECT_EQ(used.count, 1);
  const auto sound = voices("SFX_Door_Generic_Open_01");
  ASSERT_EQ(sound.size(), 1u);
  EXPECT_LT(glm::distance(sound[0]->WorldPosition(), closedAt), 1e-3f);
  // 26 steps (0.52 s) into the swing the collider is still off and the hinge is past 90 of its 145
  // degrees; 25 steps later the swing has ended.
  physicsSteps(25);
  EXPECT_FALSE(colliderOn()) << "the player may not pass through during the swing";
  EXPECT_GT(hingeAngle(), 90.0f);
  physicsSteps(25);
  EXPECT_TRUE(colliderOn());
  EXPECT_NEAR(hingeAngle(), 145.0f, 0.1f);

  look(45.0f);  // the open leaf now stands to the player's right
  physicsSteps(1);
  // The opening sound may still be playing here, so the count is compared with itself and not with
  // zero.
  const int sounds = static_cast<int>(voices("SFX_Door").size());
  door->Interact();
  EXPECT_EQ(used.count, 2) << "an open door is still used";
  EXPECT_EQ(opened.count, 1);
  EXPECT_EQ(static_cast<int>(voices("SFX_Door").size()), sounds) << "and nothing more happens";
}

TEST_F(DoorTest, CloseIgnoresTheLockAndOpenCallsBackAtTheEndOfItsSwing) {
  bool done = false;
  door->Open(0.5f, ink::Ease::Linear, [&] { done = true; }, 90.0f);
  door->Lock();
  // The 0.5 s swing takes 25 steps: after 24 the callback must still be waiting, after 26 it must
  // have run.
  physicsSteps(24);
  EXPECT_FALSE(done);
  physicsSteps(2);
  EXPECT_TRUE(done);
  EXPECT_NEAR(hingeAngle(), 90.0f, 0.1f);
  EXPECT_TRUE(door->IsOpen()) << "locking an open door does not close it";

  door->Close();
  EXPECT_FALSE(door->IsOpen());
  EXPECT_EQ(closed.count, 1);
  EXPECT_EQ(voices("SFX_Door_Generic_Close_01").size(), 1u);
  physicsSteps(52);
  EXPECT_NEAR(hingeAngle(), 0.0f, 0.1f);
  EXPECT_TRUE(colliderOn());
}

TEST_F(DoorTest, ALockedDoorRattlesOneAtATimeAndStaysShut) {
  door->Lock();
  use();
  ASSERT_EQ(voices("SFX_Door_Locked").size(), 1u);
  // Four uses of two steps each last only 0.16 s, well within the first rattle. They all count as
  // uses, but no second voice starts.
  for (int i = 0; i < 3; ++i) use();
  EXPECT_EQ(voices("SFX_Door_Locked").size(), 1u) << "a use while it rattles is ignored";
  EXPECT_EQ(used.count, 4);
  EXPECT_EQ(opened.count, 0);
  EXPECT_FALSE(door->IsOpen());
  physicsSteps(60);
  EXPECT_TRUE(voices("SFX_Door_Locked").empty());
  EXPECT_NEAR(hingeAngle(), 0.0f, 1e-3f);
  use();
  EXPECT_EQ(voices("SFX_Door_Locked").size(), 1u) << "a new rattle once the last has ended";

  door->Unlock();
  // Unlocking does not stop the rattle that is still playing, and a use during it would be
  // ignored, so it has to end first.
  physicsSteps(60);
  use();
  EXPECT_EQ(opened.count, 1);
}

TEST_F(DoorTest, ASilentDoorSwingsWithoutSoundAndALockedOneWithoutRattlesStaysQuiet) {
  door->SetSilent(true);
  door->Open();
  // No step lies between the two calls, so both events are raised by the calls themselves and not
  // at the end of a swing.
  door->Close();
  EXPECT_EQ(opened.count, 1);
  EXPECT_EQ(closed.count, 1);
  EXPECT_TRUE(voices("SFX_Door").empty());

  ink::GameObject& plain = cube("Plain Door", {3.0f, 1.0f, 3.0f});
  // The component gets its fields before the object is switched on, so the door starts out locked.
  // It has no locked sounds, which is why PlayLockedAudio returns false.
  DoorController& bare = add<DoorController>(plain, {{"m_IsLocked", true}});
  plain.setActive(true);
  EXPECT_TRUE(bare.IsLocked());
  EXPECT_FALSE(bare.PlayLockedAudio());
  bare.Interact();
  EXPECT_FALSE(bare.IsOpen());
  EXPECT_TRUE(voices("SFX_Door").empty());
}

}  // namespace
