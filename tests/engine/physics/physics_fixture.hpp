/*
 * Puts a live physics world under each test and turns contact callbacks into text a test can
 * compare. PhysicsTest installs the module on top of the engine fixture, then test bodies query
 * the world through one pointer while static helpers create objects and return their components.
 * ContactLog sits on an object under test and sends its callbacks through one formatter, so
 * several logs sharing a list show the order of calls across objects.
 */
#pragma once
// A fresh engine with physics, 50 Hz frames (one fixed step each), and helpers that build small scenes.
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/contact_listeners.hpp"
#include "engine/physics/physics_module.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/primitive_colliders.hpp"
#include "engine/physics/rigidbody.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ink::test {

class PhysicsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    installPhysicsModule(*engine);
    // Looked up once the module is installed, and again for each test, since SetUp runs per test.
    physics = &PhysicsWorld::current();
  }
  // Frames of exactly one fixed step.
  void steps(int count) { frames(count, 0.02); }

  static BoxCollider& box(const std::string& name, const glm::vec3& position, const glm::vec3& size,
                          bool trigger = false) {
    GameObject& o = GameObject::create(name);
    o.transform().setPosition(position);
    auto& c = o.addComponent<BoxCollider>();
    c.setSize(size);
    c.setTrigger(trigger);
    return c;
  }
  // The centre lies half the 1 m thickness below `top`: 0 gives a centre at y = -0.5 and an upper
  // face at 0.
  static BoxCollider& floor(float top = 0.0f) { return box("Floor", {0, top - 0.5f, 0}, {40, 1, 40}); }
  static Rigidbody& dynamicBox(const std::string& name, const glm::vec3& position, float size = 1.0f) {
    BoxCollider& c = box(name, position, glm::vec3(size));
    return c.gameObject().addComponent<Rigidbody>();
  }
  static CharacterController& controller(const glm::vec3& position) {
    GameObject& o = GameObject::create("Player");
    o.transform().setPosition(position);
    auto& cc = o.addComponent<CharacterController>();
    cc.setHeight(2.0f);
    cc.setRadius(0.5f);
    cc.setSkinWidth(0.05f);
    cc.setStepOffset(0.3f);
    cc.setSlopeLimit(45.0f);
    return cc;
  }

  PhysicsWorld* physics = nullptr;
};

// Writes every contact call as "<own object>.<call>:<other object>" into a shared list.
class ContactLog : public Behaviour, public TriggerListener, public CollisionListener {
 public:
  // Not owned, so the list must outlive the callbacks; null stops recording, but onEnter still
  // runs.
  std::vector<std::string>* out = nullptr;
  bool logStay = false;
  // Runs after the enter line is written, for triggers and collisions alike, so contacts it causes
  // are listed later.
  std::function<void(ContactLog&, Collider&)> onEnter;

  void onTriggerEnter(Collider& other) override {
    note("triggerEnter", other);
    if (onEnter) onEnter(*this, other);
  }
  void onTriggerStay(Collider& other) override {
    if (logStay) note("triggerStay", other);
  }
  void onTriggerExit(Collider& other) override { note("triggerExit", other); }
  void onCollisionEnter(const Collision& c) override {
    note("collisionEnter", *c.collider);
    if (onEnter) onEnter(*this, *c.collider);
  }
  void onCollisionStay(const Collision& c) override {
    if (logStay) note("collisionStay", *c.collider);
  }
  void onCollisionExit(const Collision& c) override { note("collisionExit", *c.collider); }

 private:
  // Yields lines such as "Player.triggerEnter:Wall"; the names are copied, so entries outlast both
  // objects.
  void note(const char* what, Collider& other) {
    if (out) out->push_back(gameObject().name() + "." + what + ":" + other.gameObject().name());
  }
};

}  // namespace ink::test
