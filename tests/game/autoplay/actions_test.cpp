/*
 * Runs the autoplay bot through short beat scripts and checks what it did in the world and what it
 * logged. Each test hands start() a JSON list of beats, may step some frames to attach handlers or
 * trigger something by hand, and then calls play(), which gives 0 for a finished script and 1 for
 * the one that gets stuck. Objects are found by the same ids that the beats name.
 */
#include <gmock/gmock.h>

#include <glm/trigonometric.hpp>

#include "engine/render/camera.hpp"
#include "game/achievements/achievement_manager.hpp"
#include "game/flow/game_manager.hpp"
#include "game/world/door_controller.hpp"
#include "game/world/interactable.hpp"
#include "tests/game/autoplay/bot_fixture.hpp"

namespace {

class Actions : public BotTest {
 protected:
  // Opens each script by waiting up to 10 s for control. It ends in a comma, so another beat must
  // follow it, and it makes the beat under test number 2 in the log.
  static constexpr const char* kWake = R"({"name": "wake up", "budget": 10, "wait": {"event": "control"}}, )";
};

TEST_F(Actions, TakesTheAxeAndBreaksAPlankWithIt) {
  start(std::string("[") + kWake + R"(
    {"name": "take the axe", "budget": 10, "pickup": {"target": "axe"}},
    {"name": "break the plank", "budget": 15, "swing": {"target": "plank"}}])");
  ASSERT_EQ(play(), 0);
  EXPECT_EQ(byId("plank"), nullptr) << "broken planks go";
  ink::GameObject* axe = byId("axe");
  ASSERT_NE(axe, nullptr);
  EXPECT_TRUE(axe->transform().isChildOf(ink::GameObject::findWithTag("Player")->transform())) << "in the player's hands";
}

TEST_F(Actions, SwingingWithoutTheAxeBreaksNothing) {
  // No pickup comes before the swing, so the plank cannot break and the beat runs through its 4 s
  // budget.
  start(std::string("[") + kWake + R"({"name": "break the plank", "budget": 4, "swing": {"target": "plank"}}])");
  EXPECT_EQ(play(), 1);
  EXPECT_NE(byId("plank"), nullptr);
  EXPECT_TRUE(log.contains("stuck at beat 2 (break the plank): over its budget of 4.00 s: pressed"));
}

// Records which instruments were played, in order.
struct Played {
  std::vector<std::string> names;
  // Records the object's name, not its id, which is why the test expects "Drum" where the beat
  // says "drum".
  void Handle(Interactable& sender, const QEL::Core::EventArgs&) { names.push_back(sender.gameObject().name()); }
};

TEST_F(Actions, PlaysANoteSequenceInItsOrder) {
  start(std::string("[") + kWake + R"(
    {"name": "the tune", "budget": 20, "notes": {"sequence": ["drum", "banjo", "drum"]}}])");
  // A frame runs before the instruments are looked up, and the handlers go on before play() so
  // that the first note is caught.
  frames(1);
  Played played;
  for (const char* id : {"drum", "banjo"}) byId(id)->getComponent<Interactable>()->OnInteracted.Add(&played, &Played::Handle);
  ASSERT_EQ(play(), 0);
  EXPECT_THAT(played.names, ::testing::ElementsAre("Drum", "Banjo", "Drum"));
}

TEST_F(Actions, TurnsTowardADoorHeardOpening) {
  start(std::string("[") + kWake + R"({"name": "who is there", "budget": 5, "face": {"sound": "SFX_Door_Generic_Open"}}])");
  frames(30);
  // The beat listens for the door but does not open it, so the test has to.
  byId("door")->getComponentInChildren<DoorController>()->Open();
  ASSERT_EQ(play(), 0);
  const glm::vec3 f = ink::Camera::main()->transform().forward();
  const glm::vec3 toDoor = glm::vec3(-2.0f, 0.0f, 4.0f) - player();
  // Both directions are reduced to x and z and normalized, so height does not count and the dot
  // product is the cosine of the heading error.
  const float off = glm::degrees(std::acos(glm::dot(glm::normalize(glm::vec2(f.x, f.z)),
                                                    glm::normalize(glm::vec2(toDoor.x, toDoor.z)))));
  EXPECT_LT(off, 10.0f);
}

// Awards reach the bot's own back-end, never a player's trophy account: a wait can watch for one and the report
// lists them at the end.
TEST_F(Actions, WaitsForAnAchievementAndListsTheAwards) {
  start(std::string("[") + kWake + R"({"name": "earn it", "budget": 5, "wait": {"achievement": "HELLO_DAPPLO"}}])");
  frames(30);
  hub().AchievementManager->SetAchievement(AchievementName::HELLO_DAPPLO);
  // No beat waits for this award, yet the closing report must list it too.
  hub().AchievementManager->SetAchievement(AchievementName::PICKING_UP_THE_PIECES);
  ASSERT_EQ(play(), 0);
  EXPECT_TRUE(log.contains("Autoplay: AutoplayTest: beat 2 earn it done in"));
  EXPECT_TRUE(log.contains("Autoplay: achievements: HELLO_DAPPLO, PICKING_UP_THE_PIECES"));
}

}  // namespace
