// Wading through ink: slowed and kept from jumping inside the volumes, and the flood's sound carried along.
#include <gtest/gtest.h>

#include "game/world/ink_water_controller.hpp"
#include "tests/game/world/props_fixture.hpp"

namespace {

// Checks what an ink flood does to the player and to its own looping sound. The hallway() helper
// builds a controller with three trigger volumes, two sound positions and a jump button, far below
// the player. The tests raise the volumes' events by hand through enter() and exit(), and the
// controller's handlers then slow or free the player, switch the button and move the sound. The
// order of the children matters, since tests fetch them by index: 0 to 2 are the volumes and 5 is
// the button.
class InkWaterTest : public PropsTest {
 protected:
  // Exits are watched and the trigger is repeatable, so one volume can report any number of
  // visits.
  static nlohmann::json volume(const std::string& id) {
    return {{"name", id}, {"id", id}, {"components", {{{"type", "BoxCollider"}}, {{"type", "EventTrigger"}, {"m_OnExit", true}, {"m_IsSingleTrigger", false}}}}};
  }
  // The hallway: three volumes, the first and the last carrying the flood's sound.
  InkWaterController& hallway() {
    ink::GameObject& root = build({{"name", "Flood"},
                                   {"components",
                                    {{{"type", "InkWaterController"},
                                      {"m_EventTriggers", {{{"ref", "#first"}}, {{"ref", "#middle"}}, {{"ref", "#dapplo"}}}},
                                      {"m_FirstHallwayTrigger", {{"ref", "#first"}}},
                                      {"m_DapploTrigger", {{"ref", "#dapplo"}}},
                                      {"m_HallwayAudioPos", {{"ref", "#hallway"}}},
                                      {"m_DapploAudioPos", {{"ref", "#far"}}},
                                      {"m_Jump", {{"ref", "#jump"}}}}}},
                                   {"children",
                                    {volume("first"), volume("middle"), volume("dapplo"),
                                     {{"name", "Hallway Sound"}, {"id", "hallway"}, {"position", {0, 0.5, 6}}},
                                     {{"name", "Far Sound"}, {"id", "far"}, {"position", {0, 0.5, 20}}},
                                     {{"name", "Jump Button"}, {"id", "jump"}}}}},
                                  {0, -20, 0});  // well away from the player, so only the tests fire the volumes
    // The ambience and the handlers are used right after this returns, so the controller gets one
    // step to start up first.
    physicsSteps(1);
    return *root.getComponent<InkWaterController>();
  }
  EventTrigger& trigger(InkWaterController& c, int i) { return *c.transform().child(i)->getComponent<EventTrigger>(); }
  // Passes the volume itself as the sender, which is how a handler can tell the sound-carrying
  // volumes from the middle one. Only the subscribers run; no contact is involved.
  void enter(EventTrigger& t) { t.OnEnter.Invoke(t); }
  void exit(EventTrigger& t) { t.OnExit.Invoke(t); }
  // True only when both effects hold. A false result proves just that one of them is gone, so the
  // test for leaving checks speed and jumping separately.
  bool wading() { return player().isSlowed() && !player().canJump(); }
};

TEST_F(InkWaterTest, LeavingEitherOfTwoOverlappingVolumesGivesBackSpeedAndJumping) {
  InkWaterController& flood = hallway();
  ink::GameObject& jump = flood.transform().child(5)->gameObject();
  enter(trigger(flood, 1));
  EXPECT_TRUE(wading());
  EXPECT_FALSE(jump.activeSelf()) << "no jump button while wading";
  enter(trigger(flood, 2));
  // The player is still in volume 2 here. The controller keeps no count of volumes, so the first
  // exit ends the wading and the second finds nothing left to undo.
  exit(trigger(flood, 1));
  EXPECT_FALSE(player().isSlowed());
  EXPECT_TRUE(player().canJump());
  EXPECT_TRUE(jump.activeSelf());
  exit(trigger(flood, 2));
  EXPECT_FALSE(wading());
}

TEST_F(InkWaterTest, TheFloodSoundsFromTheHallwayAndFollowsThePlayerThroughTheLongWade) {
  InkWaterController& flood = hallway();
  // The same sound object is followed through the whole test: it is given a new parent or
  // position, not replaced by a new sound.
  AudioObject* sound = flood.Ambience().Get();
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(sound->Loops, -1);
  // The marker is at (0, 0.5, 6) in a root placed at y = -20, which gives y = -19.5 in the world.
  EXPECT_LT(glm::distance(sound->WorldPosition(), glm::vec3(0, -19.5f, 6)), 1e-4f);

  enter(trigger(flood, 1));  // a volume that does not carry it
  EXPECT_LT(glm::distance(sound->WorldPosition(), glm::vec3(0, -19.5f, 6)), 1e-4f);
  exit(trigger(flood, 1));
  enter(trigger(flood, 0));
  EXPECT_EQ(sound->Parent(), &player().node());
  // While carried, the sound hangs 3 units below the player's node.
  EXPECT_LT(glm::distance(sound->WorldPosition(), player().node().position() - glm::vec3(0, 3, 0)), 1e-4f);
  placePlayer({1.5f, 0.95f, 0.0f});
  EXPECT_LT(glm::distance(sound->WorldPosition(), glm::vec3(1.5f, 0.95f - 3.0f, 0.0f)), 0.05f) << "carried along";
  exit(trigger(flood, 0));
  EXPECT_NE(sound->Parent(), &player().node());
  const glm::vec3 left = sound->WorldPosition();
  // Moving the player after the exit proves the sound is really detached; a sound still parented
  // to the player would move along.
  placePlayer({-1.0f, 0.95f, -2.0f});
  EXPECT_EQ(sound->WorldPosition(), left) << "left where the player walked out";
  flood.MoveAudioToDapplo();
  EXPECT_LT(glm::distance(sound->WorldPosition(), glm::vec3(0, -19.5f, 20)), 1e-4f);

  flood.Dispose();
  EXPECT_FALSE(sound->IsLent()) << "disposal clears the ambience";
}

TEST_F(InkWaterTest, WithoutAPlayerEnteringAndLeavingDoNothing) {
  InkWaterController& flood = hallway();
  // The reference is taken before the hub loses its player, so the test can still look at the
  // controller that must stay untouched.
  PlayerController& stranded = player();
  hub().Player = nullptr;
  enter(trigger(flood, 0));
  EXPECT_FALSE(stranded.isSlowed());
  EXPECT_NE(flood.Ambience().Get()->Parent(), &stranded.node());
  exit(trigger(flood, 0));
  EXPECT_TRUE(flood.transform().child(5)->gameObject().activeSelf());
}

}  // namespace
