/*
 * Checks which trigger and collision events are sent, to whom and in what order, as objects enter,
 * stay in and leave each other. Listeners on different objects append lines such as
 * "Zone.triggerEnter:Visitor" to one shared list, so a single comparison covers both sides and
 * their order. A test places or moves objects, runs steps and then compares the list, clearing it
 * between phases. Gravity is off in the fixture, so bodies stay where they are put unless a test
 * turns it on.
 */
#include <gmock/gmock.h>

#include "tests/engine/physics/physics_fixture.hpp"

namespace ink::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Contacts : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    physics->setGravity({0, 0, 0});
  }
  // Puts a log on the component's object and hands it back so the test can ask for stay events or
  // hook the entry. The log keeps a pointer to the fixture's list.
  ContactLog& listen(Component& c) {
    auto& l = c.gameObject().addComponent<ContactLog>();
    l.out = &events;
    return l;
  }
  // A kinematic visitor the test moves by hand.
  Rigidbody& visitor(const glm::vec3& at) {
    Rigidbody& rb = dynamicBox("Visitor", at, 0.5f);
    rb.setKinematic(true);
    return rb;
  }
  std::vector<std::string> events;
};

TEST_F(Contacts, TriggerEnterStayExitReachBothSidesOncePerPassage) {
  BoxCollider& zone = box("Zone", {0, 0, 0}, {2, 2, 2}, true);
  Rigidbody& v = visitor({5, 0, 0});
  listen(zone).logStay = true;
  listen(v);
  steps(2);
  EXPECT_THAT(events, IsEmpty());
  v.movePosition({0, 0, 0});
  // The first step in the zone reports the entry and the second a stay, so two steps give one of
  // each. Only the zone's log asked for stays, hence a single stay line.
  steps(2);
  v.movePosition({-5, 0, 0});
  steps(2);
  EXPECT_THAT(events, ElementsAre("Zone.triggerEnter:Visitor", "Visitor.triggerEnter:Zone", "Zone.triggerStay:Visitor",
                                  "Zone.triggerExit:Visitor", "Visitor.triggerExit:Zone"));
}

TEST_F(Contacts, DestroyedOrDisabledInsideAVolumeStillExitsExactlyOnce) {
  struct Case {
    const char* how;
    std::function<void(GameObject&)> leave;
  } cases[] = {
      {"destroyed", [](GameObject& o) { destroy(o); }},
      {"deactivated", [](GameObject& o) { o.setActive(false); }},
      {"collider disabled", [](GameObject& o) { o.getComponent<BoxCollider>()->setEnabled(false); }},
      {"body disabled", [](GameObject& o) { o.getComponent<Rigidbody>()->setEnabled(false); }},
  };
  BoxCollider& zone = box("Zone", {0, 0, 0}, {2, 2, 2}, true);
  listen(zone);
  for (const Case& c : cases) {
    events.clear();
    // A Ref is held because the first case destroys the object during the steps, after which a
    // plain reference would dangle.
    Ref<GameObject> v(visitor({0, 0, 0}).gameObject());
    steps(1);
    c.leave(*v);
    // More steps than the exit needs, so a second exit sent late would show up in the list.
    steps(3);
    EXPECT_THAT(events, ElementsAre("Zone.triggerEnter:Visitor", "Zone.triggerExit:Visitor")) << c.how;
    // The other three cases leave the object in existence; it has to go before the next visitor is
    // placed at the same spot.
    destroy(v.get());
    steps(1);
  }
}

TEST_F(Contacts, EnablingATriggerAroundSomethingEntersOnTheNextStep) {
  BoxCollider& zone = box("Zone", {0, 0, 0}, {2, 2, 2}, true);
  listen(zone).logStay = true;
  zone.setEnabled(false);
  visitor({0, 0, 0});
  steps(2);
  EXPECT_THAT(events, IsEmpty());
  zone.setEnabled(true);
  steps(2);
  EXPECT_THAT(events, ElementsAre("Zone.triggerEnter:Visitor", "Zone.triggerStay:Visitor"));
  events.clear();
  zone.setEnabled(false);  // the zone's own listener keeps running: it hears the exit
  // No step runs in between: switching the collider off delivers the exit before setEnabled
  // returns.
  EXPECT_THAT(events, ElementsAre("Zone.triggerExit:Visitor"));
}

TEST_F(Contacts, DestroyingItselfOrTheOtherInsideItsOwnCallbackIsSafe) {
  BoxCollider& zone = box("Zone", {0, 0, 0}, {2, 2, 2}, true);
  ContactLog& log = listen(zone);
  // Both sides are marked for destruction and the pair is ended while its entry is still being
  // reported. The visitor must still get its own entry, and the two exits must follow both
  // entries, once each.
  log.onEnter = [](ContactLog& self, Collider& other) {
    destroy(other.gameObject());
    destroy(self.gameObject());
    other.setEnabled(false);  // ends the pair inside the callback
  };
  Rigidbody& a = visitor({0, 0, 0});
  Ref<GameObject> zoneRef(zone.gameObject()), aRef(a.gameObject());
  listen(a);
  steps(3);
  // A Ref reads as null once its object is gone, so these show that both destructions were really
  // carried out.
  EXPECT_EQ(zoneRef, nullptr);
  EXPECT_EQ(aRef, nullptr);
  EXPECT_THAT(events, ElementsAre("Zone.triggerEnter:Visitor", "Visitor.triggerEnter:Zone", "Zone.triggerExit:Visitor",
                                  "Visitor.triggerExit:Zone"));
}

TEST_F(Contacts, CollisionsOfSimulatedBodiesReportEnterStayExitWithTheOtherSide) {
  physics->setGravity({0, -9.81f, 0});
  BoxCollider& ground = floor();
  ground.gameObject().setTag("Ground");
  Rigidbody& crate = dynamicBox("Crate", {0, 1.0f, 0});
  crate.wakeUp();
  listen(ground);
  ContactLog& l = listen(crate);
  l.logStay = true;
  struct TagCheck : Behaviour, CollisionListener {
    std::string tag;
    glm::vec3 normal{0.0f};
    void onCollisionEnter(const Collision& c) override {
      tag = c.tag();
      normal = c.normal;
    }
  };
  auto& check = crate.gameObject().addComponent<TagCheck>();
  // The crate's underside starts 0.5 m up and lands after about 0.32 s, or 16 steps, which leaves
  // time for stays to follow. Their number is not fixed, so only the first three events are
  // compared.
  steps(30);
  ASSERT_GE(events.size(), 3u);
  EXPECT_EQ(events[0], "Floor.collisionEnter:Crate");
  EXPECT_EQ(events[1], "Crate.collisionEnter:Floor");
  EXPECT_EQ(events[2], "Crate.collisionStay:Floor");
  EXPECT_EQ(check.tag, "Ground");
  // The crate is handed a normal pointing up, from the floor towards itself.
  EXPECT_NEAR(check.normal.y, 1.0f, 1e-3f);
  events.clear();
  crate.transform().setPosition({0, 5, 0});
  // Without gravity the crate stays clear of the floor, so the single step yields the two exits
  // and nothing else.
  crate.setUseGravity(false);
  steps(1);
  EXPECT_THAT(events, ElementsAre("Floor.collisionExit:Crate", "Crate.collisionExit:Floor"));
}

TEST_F(Contacts, PartsOfOneThingNeverReportEachOther) {
  Rigidbody& searcher = dynamicBox("Searcher", {0, 0, 0});
  GameObject& sense = GameObject::create("Sense");
  sense.transform().setParent(&searcher.transform(), false);
  auto& senseZone = sense.addComponent<SphereCollider>();
  senseZone.setTrigger(true);
  senseZone.setRadius(2.0f);
  listen(senseZone);
  CharacterController& player = controller({10, 0, 0});
  GameObject& reach = GameObject::create("Reach");
  reach.transform().setParent(&player.transform(), false);
  auto& reachZone = reach.addComponent<BoxCollider>();
  reachZone.setTrigger(true);
  listen(reachZone);
  GameObject& held = GameObject::create("Held");
  held.transform().setParent(&player.transform(), false);
  // Spans z 0.5 to 0.7, directly in front of the capsule's 0.5 radius, so the forward move below
  // would be stopped at once if the held box counted as an obstacle.
  held.transform().setLocalPosition({0, 0, 0.6f});
  held.addComponent<BoxCollider>().setSize({0.2f, 0.2f, 0.2f});
  steps(3);
  EXPECT_THAT(events, IsEmpty());
  EXPECT_EQ(player.move({0, 0, 0.5f}), kCollidedNone);  // not blocked by what it holds
  EXPECT_NEAR(player.transform().position().z, 0.5f, 1e-4f);
}

TEST_F(Contacts, AKinematicTriggerUnderAMovingNodeReportsWhatStaysInIt) {
  GameObject& camera = GameObject::create("Camera");
  GameObject& weapon = GameObject::create("Weapon");
  weapon.transform().setParent(&camera.transform(), false);
  weapon.transform().setLocalPosition({0, 0, 1});
  auto& blade = weapon.addComponent<BoxCollider>();
  blade.setTrigger(true);
  weapon.addComponent<Rigidbody>().setKinematic(true);
  ContactLog& l = listen(blade);
  l.logStay = true;
  box("Plank", {10, 0, 1}, {1, 1, 1});
  steps(2);
  EXPECT_THAT(events, IsEmpty());
  // Only the parent is moved. The weapon lands on the plank at (10, 0, 1) through the hierarchy,
  // and the physics side has to pick up that inherited pose.
  camera.transform().setPosition({10, 0, 0});
  steps(2);
  EXPECT_THAT(events, ElementsAre("Weapon.triggerEnter:Plank", "Weapon.triggerStay:Plank"));
}

TEST_F(Contacts, ATriggerSwitchedOnUnderABodyAddedLaterReportsToTheBody) {
  GameObject& holder = GameObject::create("Holder");
  GameObject& weapon = GameObject::create("Weapon");
  GameObject& blade = GameObject::create("Blade");
  blade.transform().setParent(&weapon.transform(), false);
  auto& volume = blade.addComponent<BoxCollider>();
  volume.setTrigger(true);
  volume.setEnabled(false);
  // The log sits on the weapon and not on the blade that owns the volume. The transform is passed
  // because listen needs some component to find the object.
  ContactLog& l = listen(weapon.transform());
  l.logStay = true;
  box("Plank", {0, 0, 1}, {1, 1, 1});
  steps(1);
  // By now a step has run with the blade disabled and under no body. The new body, parent,
  // position and layer must all be taken into account when the volume is switched on.
  weapon.addComponent<Rigidbody>().setKinematic(true);
  weapon.transform().setParent(&holder.transform(), false);
  weapon.transform().setLocalPosition({0, 0, 1});
  blade.setLayer(7);
  volume.setEnabled(true);
  steps(2);
  // The event carries the weapon's name: it is delivered to the object with the body, above the
  // child that holds the collider.
  EXPECT_THAT(events, ElementsAre("Weapon.triggerEnter:Plank", "Weapon.triggerStay:Plank"));
}

}  // namespace
}  // namespace ink::test
