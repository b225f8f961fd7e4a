/*
 * Sends the autoplay bot through the test level with short beat lists and checks the path it
 * walked, the state of the doors and the lines it logged. A test calls start, may then change the
 * level or the player's settings, and calls play, which steps frames until the session ends and
 * gives its exit code. The positions gathered by play feed player and closestTo, so those say
 * nothing useful before it has run. The Planning tests run twice, over the mesh and over route
 * points, and share one teardown check.
 */
#include <gmock/gmock.h>

#include "engine/render/camera.hpp"
#include "game/flow/game_manager.hpp"
#include "game/player/player_controller.hpp"
#include "game/world/door_controller.hpp"
#include "tests/game/autoplay/bot_fixture.hpp"

namespace {

using ::testing::HasSubstr;

const glm::vec3 kPassage(-2.0f, 0.0f, 5.0f);  // just past the passage door
const glm::vec3 kBend(7.2f, 0.0f, 0.0f);      // the corner of the L-shaped corridor
const char* const kToTheStage = R"([
  {"name": "wake up", "budget": 10, "wait": {"event": "control"}},
  {"name": "up on the stage", "budget": 30, "goto": {"target": "goal", "within": 0.6}}])";

class Navigation : public BotTest {
 protected:
  // The id must name an object of the active scene that has a door, because both pointers are
  // dereferenced without a test.
  DoorController& door(const std::string& id) { return *byId(id)->getComponentInChildren<DoorController>(); }
  // Judges the last position play recorded; with an empty path player() is the origin and this is
  // false.
  bool onTheStage() const { return player().y > 1.3f && player().z > 17.6f; }
};

// The same ways over the level's navigation mesh and over its route points alone (a scene without a mesh).
class Planning : public Navigation, public ::testing::WithParamInterface<bool> {
 protected:
  // Hides the fixture's start so that the test parameter picks the planner: true means route
  // points alone.
  void start(const std::string& beats) { Navigation::start(beats, GetParam()); }
  void TearDown() override {
    // Applies to the mesh run alone, and has to come before the base teardown, which destroys the
    // session that owns the planner.
    if (!GetParam() && session) {
      EXPECT_TRUE(log.contains("Navigation: AutoplayTest: 45 polygons (file)"));
      auto* level = dynamic_cast<const autoplay::LevelPlanner*>(session->planner());
      ASSERT_NE(level, nullptr);
      // A loaded mesh is not enough: at least one plan must have come from it.
      EXPECT_GT(level->meshPlans(), 0);
    }
    Navigation::TearDown();
  }
};
INSTANTIATE_TEST_SUITE_P(MeshAndRoute, Planning, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "RoutePoints" : "NavMesh"; });

TEST_P(Planning, GoesRoundByTheCorridorWhileTheDoorsAreShut) {
  start(kToTheStage);
  ASSERT_EQ(play(), 0);
  EXPECT_TRUE(onTheStage()) << player().x << ", " << player().y << ", " << player().z;
  EXPECT_LT(closestTo(kBend), 1.0f);
  EXPECT_FALSE(door("door").IsOpen());
  EXPECT_FALSE(door("locked-door").IsOpen()) << "a locked door is used only when a beat says so";
  EXPECT_TRUE(log.contains("Autoplay: AutoplayTest: beat 2 up on the stage done in"));
}

TEST_P(Planning, TakesTheOpenDoorAndClimbsTheStairs) {
  start(kToTheStage);
  frames(1);
  door("door").Open(0.2f);
  ASSERT_EQ(play(), 0);
  EXPECT_TRUE(onTheStage());
  // Near the passage and never within 3 m of the bend: together the two distances prove the short
  // way was taken.
  EXPECT_LT(closestTo(kPassage), 0.8f);
  EXPECT_GT(closestTo(kBend), 3.0f);
}

TEST_P(Planning, WaitsForTheSwingOfADoorClosingAheadThenPlansRoundIt) {
  start(kToTheStage);
  frames(1);
  door("door").Open(0.2f);
  bool closed = false;
  float closestWhileSwinging = 1e9f;
  ASSERT_EQ(play([&] {
              // Ground distance to the door at x = -2, z = 4. play records the position before it
              // calls this, so player() is this frame's.
              const float toDoor = glm::length(glm::vec2(player().x + 2.0f, player().z - 4.0f));
              if (!closed && toDoor < 2.5f) {
                door("door").Close(1.0f);
                closed = true;
              }
              if (closed && closestWhileSwinging > 1e8f && !door("door").IsOpen()) closestWhileSwinging = toDoor;
            }),
            0);
  ASSERT_TRUE(closed);
  EXPECT_TRUE(onTheStage());
  EXPECT_LT(closestTo(kBend), 1.0f) << "planned round the shut door";
  // The point lies 0.4 m beyond the door's centre line at z = 4, on the passage side.
  EXPECT_GT(closestTo(glm::vec3(-2.0f, 0.0f, 4.4f)), 0.5f) << "never walked into the door's swing";
}

TEST_P(Planning, SteersClearOfASearcher) {
  start(kToTheStage);
  frames(1);
  door("door").Open(0.2f);
  ink::GameObject* searcher = byId("searcher");
  searcher->setActive(true);
  ASSERT_EQ(play(), 0);
  EXPECT_TRUE(onTheStage());
  EXPECT_GT(closestTo(searcher->transform().position()), 1.4f);
}

// A beat the level makes impossible ends the run with the reason, where the player stood and the objective.
struct Impossible {
  // JSON of one beat, placed after "wake up", which is why the reasons in the table speak of beat
  // 2.
  const char* beat;
  const char* reason;
};
class ImpossibleBeat : public Navigation, public ::testing::WithParamInterface<Impossible> {};

TEST_P(ImpossibleBeat, EndsTheRunWithTheReason) {
  start(std::string(R"([{"name": "wake up", "budget": 10, "wait": {"event": "control"}}, )") + GetParam().beat + "]");
  EXPECT_EQ(play(), 1);
  EXPECT_TRUE(log.contains(GetParam().reason));
  EXPECT_TRUE(log.contains("; player at ("));
  EXPECT_TRUE(log.contains("; no objective shown"));
}

// Budgets are given in whole seconds but logged with two decimals, so a changed budget needs its
// reason text changed too.
INSTANTIATE_TEST_SUITE_P(
    Table, ImpossibleBeat,
    ::testing::Values(
        Impossible{R"({"name": "into the closet", "budget": 6, "goto": {"target": "closet"}})",
                   "stuck at beat 2 (into the closet): over its budget of 6.00 s: "},
        Impossible{R"({"name": "open the closet", "budget": 6,
                       "use": {"target": "locked-door", "until": {"doorOpen": "locked-door"}}})",
                   "stuck at beat 2 (open the closet): over its budget of 6.00 s: pressed 4 times at \"locked-door\", "
                   "still waiting for door open: locked-door"},
        Impossible{R"({"name": "be told", "budget": 2, "wait": {"objective": "NEVER SHOWN"}})",
                   "stuck at beat 2 (be told): over its budget of 2.00 s: still waiting for the objective \"NEVER SHOWN\""}));

// Runs over both planners, where the table above uses the mesh alone; each must report that there
// is no way, not just a spent budget.
TEST_P(Planning, TheClosetIsOutOfReachBecauseNoWayLeadsThere) {
  start(R"([{"name": "wake up", "budget": 10, "wait": {"event": "control"}},
            {"name": "into the closet", "budget": 6, "goto": {"target": "closet"}}])");
  EXPECT_EQ(play(), 1);
  EXPECT_TRUE(log.contains("m short of \"closet\": no way from"));
}

// The closet beat has no "until", so it is done although the door stays locked, and the run goes
// on to the stage.
TEST_F(Navigation, UsesADoorWhenTheBeatSaysSoAndWalksThrough) {
  start(R"([{"name": "wake up", "budget": 10, "wait": {"event": "control"}},
            {"name": "open the door", "budget": 10, "use": {"target": "door", "until": {"doorOpen": "door"}}},
            {"name": "rattle the closet", "budget": 10, "use": {"target": "locked-door"}},
            {"name": "up on the stage", "budget": 30, "goto": {"target": "goal", "within": 0.6}}])");
  ASSERT_EQ(play(), 0);
  EXPECT_TRUE(door("door").IsOpen());
  EXPECT_FALSE(door("locked-door").IsOpen());
  EXPECT_LT(closestTo(kPassage), 0.8f);
}

// The look axis turns the view by an amount the player's sensitivity sets; the bot learns it and turns smoothly.
class AnySensitivity : public Navigation, public ::testing::WithParamInterface<float> {};

// The sensitivity changes after the session has been built, so the bot has to cope with a value it
// was not started with.
TEST_P(AnySensitivity, TurnsSmoothlyOntoATarget) {
  start(R"([{"name": "wake up", "budget": 10, "wait": {"event": "control"}},
            {"name": "look back", "budget": 3, "look": {"target": [2.5, 0.4, -3.5], "seconds": 0.3}}])");
  frames(1);
  hub().Player->SetSensitivity(GetParam());
  float previous = 0, largest = 0;
  bool first = true;
  EXPECT_EQ(play([&] {
              const glm::vec3 f = ink::Camera::main()->transform().forward();
              const float yaw = glm::degrees(std::atan2(f.x, f.z));
              // The first frame has no earlier yaw to compare with, so it just stores its own.
              if (!first) largest = std::max(largest, std::abs(autoplay::angleBetween(previous, yaw)));
              previous = yaw;
              first = false;
            }),
            0);
  // One frame's share of the turn rate at 60 frames a second, with half a degree of slack.
  EXPECT_LE(largest, autoplay::Steering::kTurnRate / 60.0f + 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Table, AnySensitivity, ::testing::Values(0.3f, 3.0f, 12.0f));

}  // namespace
