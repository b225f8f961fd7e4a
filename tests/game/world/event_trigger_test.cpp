// Event trigger detection: the flags against a player found inside when armed, walking in and out, and colliders of
// other tags.
#include <gtest/gtest.h>

#include "engine/core/layers.hpp"
#include "engine/physics/primitive_colliders.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/world/event_trigger.hpp"
#include "tests/game/world/world_fixture.hpp"

namespace {

// Walks the player in and out of a box-shaped trigger and counts its enter and exit events under
// different flags. The volume() helper builds the trigger and hooks both counters to it, and
// walkTo() places the player and gives the physics three steps to notice. The main test runs a
// table of flags, start and route; two more cover a collider with another tag and a trigger that
// has no collider. A single-use trigger destroys itself on firing, so the table test holds it
// through an ink::Ref.
const glm::vec3 kInside{0.0f, 0.95f, 1.0f};
const glm::vec3 kOutside{0.0f, 0.95f, -2.5f};

class EventTriggerTest : public WorldTest {
 protected:
  // The box is centred on (0, 1, 1) and reaches from 0.5 to 1.5 in z, so kInside lies in its
  // middle and kOutside 3 units before its near face. The object stays inactive until collider and
  // fields are in place, because a trigger that finds no collider logs an error.
  EventTrigger& volume(const nlohmann::json& fields) {
    ink::GameObject& object = ink::GameObject::create("Stage Trigger");
    object.setActive(false);
    object.transform().setPosition({0.0f, 1.0f, 1.0f});
    object.addComponent<ink::BoxCollider>().setSize({2.0f, 2.0f, 1.0f});
    EventTrigger& trigger = add<EventTrigger>(object, fields);
    object.setActive(true);
    enters.Watch(trigger.OnEnter);
    exits.Watch(trigger.OnExit);
    return trigger;
  }
  void walkTo(const glm::vec3& position) {
    placePlayer(position);
    physicsSteps(3);
  }
  EventCounter<EventTrigger> enters, exits;
};

TEST_F(EventTriggerTest, TheFlagsDecideWhatFiresAndWhen) {
  const nlohmann::json kDefaults = nlohmann::json::object();
  const nlohmann::json kEnterOnly = {{"m_OnStay", false}, {"m_OnEnter", true}};
  const nlohmann::json kRepeatWithExit = {{"m_IsSingleTrigger", false}, {"m_OnExit", true}};
  const nlohmann::json kRepeatWithoutExit = {{"m_IsSingleTrigger", false}};
  // ArmedInside puts the player in the volume before the trigger is armed; Outside starts with an
  // armed trigger and an empty volume.
  enum Start { ArmedInside, Outside };
  struct Case {
    const char* what;
    nlohmann::json fields;
    Start start;
    std::vector<glm::vec3> route;
    int enters, exits;
    bool triggered, gone;
  };
  const Case cases[] = {
      {"stay detection finds a player already inside", kDefaults, ArmedInside, {}, 1, 0, true, true},
      {"enter detection waits for the player to come in", kEnterOnly, ArmedInside, {}, 0, 0, false, false},
      {"and fires once it does", kEnterOnly, ArmedInside, {kOutside, kInside}, 1, 0, true, true},
      {"a walk through a default trigger", kDefaults, Outside, {kInside, kOutside}, 1, 0, true, true},
      {"watched exits rearm it", kRepeatWithExit, Outside, {kInside, kOutside, kInside}, 2, 1, true, false},
      {"unwatched exits leave it triggered", kRepeatWithoutExit, Outside, {kInside, kOutside, kInside}, 1, 0, true,
       false},
  };
  for (const Case& c : cases) {
    // The player is placed before the volume exists, so the way to the start position cannot fire
    // it.
    walkTo(c.start == ArmedInside ? kInside : kOutside);
    nlohmann::json fields = c.fields;
    if (c.start == ArmedInside) fields["m_IsActive"] = false;
    EventTrigger& trigger = volume(fields);
    ink::Ref<EventTrigger> alive(&trigger);
    physicsSteps(2);
    EXPECT_EQ(enters.count, 0) << c.what << ": disarmed";
    if (c.start == ArmedInside) trigger.SetActive(true);
    physicsSteps(2);
    // With watched exits, inside, outside, inside gives enter, exit, enter: 2 and 1. Without them
    // the first enter leaves the trigger triggered, so the second visit adds nothing and the count
    // stays 1.
    for (const glm::vec3& p : c.route) walkTo(p);
    EXPECT_EQ(enters.count, c.enters) << c.what;
    EXPECT_EQ(exits.count, c.exits) << c.what;
    EXPECT_EQ(alive == nullptr, c.gone) << c.what;
    if (alive) {
      EXPECT_EQ(alive->IsTriggered(), c.triggered) << c.what;
      // The helper never sets a layer, so the trigger must have moved its object there itself.
      EXPECT_EQ(alive->gameObject().layer(), ink::layers::nameToLayer("EventTrigger"));
      ink::destroy(alive->gameObject());
    }
    // Lets the destruction take effect before the counters are cleared, so the next row starts
    // with no volume and both counts at zero.
    physicsSteps(1);
    enters.count = exits.count = 0;
  }
}

TEST_F(EventTriggerTest, OnlyThePlayerFiresIt) {
  volume({{"m_IsSingleTrigger", false}, {"m_OnEnter", true}});
  ink::GameObject& prop = ink::GameObject::create("Searcher");
  prop.setTag("Enemy");
  prop.transform().setPosition({0.7f, 0.95f, 1.0f});
  prop.transform().setLocalScale(glm::vec3(0.4f));
  prop.addComponent<ink::BoxCollider>();
  // Without gravity the prop stays in the volume for all ten steps. The player then enters beside
  // it, at x = -0.5 against 0.7, and still fires the trigger although the prop is already inside.
  prop.addComponent<ink::Rigidbody>().setUseGravity(false);
  physicsSteps(10);
  EXPECT_EQ(enters.count, 0);
  walkTo({-0.5f, 0.95f, 1.0f});
  EXPECT_EQ(enters.count, 1);
}

TEST_F(EventTriggerTest, WithoutAColliderItSaysSoOnceAndNeverFires) {
  ink::GameObject& object = ink::GameObject::create("Hollow Trigger");
  // Added to an active object, the trigger looks for its collider at once; the error names the
  // object. Arming it again below must not log a second one.
  EventTrigger& trigger = object.addComponent<EventTrigger>();
  EXPECT_EQ(log.count(ink::LogLevel::Error), 1);
  EXPECT_TRUE(log.contains("Hollow Trigger"));
  trigger.SetActive(false);
  trigger.SetActive(true);
  walkTo(kInside);
  EXPECT_FALSE(trigger.IsTriggered());
  EXPECT_EQ(log.count(ink::LogLevel::Error), 1);
}

}  // namespace
