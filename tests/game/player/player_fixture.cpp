/*
 * Brings a test into a running chapter scene and hands it the player the hub holds. Setup fixes
 * the physics step at kDt, which is what lets a frame of that length carry one step. startChapter
 * has to succeed before player() or capsule() is called, because both dereference their result
 * unchecked. Helpers that move or build objects sync the physics world themselves, so queries see
 * the change before the next step.
 */
#include "tests/game/player/player_fixture.hpp"

#include "engine/core/layers.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/primitive_colliders.hpp"
#include "engine/scene/scene_manager.hpp"

void PlayerTest::SetUp() {
  FlowTest::SetUp();
  engine->time().setFixedDeltaTime(kDt);
}

void PlayerTest::startChapter(const std::string& scene) {
  ASSERT_TRUE(engine->scenes().loadScene(scene));
  // The scene may become active some frames after the request, so it gets up to ten steps.
  for (int i = 0; i < 10 && activeScene() != scene; ++i) physicsSteps(1);
  ASSERT_EQ(activeScene(), scene);
  physicsSteps(10);
  ASSERT_NE(hub().Player.get(), nullptr);
}

PlayerController& PlayerTest::player() { return *hub().Player.get(); }

ink::CharacterController& PlayerTest::capsule() { return *player().getComponent<ink::CharacterController>(); }

void PlayerTest::placePlayer(const glm::vec3& position) {
  player().node().setPosition(position);
  ink::PhysicsWorld::current().syncTransforms();
}

ink::GameObject& PlayerTest::box(const glm::vec3& centre, const glm::vec3& size, const std::string& tag,
                                 const std::string& layer) {
  ink::GameObject& object = ink::GameObject::create("Test Box");
  object.transform().setPosition(centre);
  object.transform().setLocalScale(size);
  if (!tag.empty()) object.setTag(tag);
  if (!layer.empty()) object.setLayer(ink::layers::nameToLayer(layer));
  object.addComponent<ink::BoxCollider>();
  ink::PhysicsWorld::current().syncTransforms();
  return object;
}

StepDriver& PlayerTest::driver() { return ink::GameObject::create("Step Driver").addComponent<StepDriver>(); }
