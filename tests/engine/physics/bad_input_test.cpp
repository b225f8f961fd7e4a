/*
 * Feeds zero, negative and NaN values into colliders, bodies, the controller and the queries, then
 * loads physics components from a scene file. A bad value is expected to be clamped or refused
 * with a log line, so the tests look at the log and also at what the world does afterwards, by ray
 * or by resting height. The usual path is to build objects, spoil some of them, run steps and then
 * query.
 */
#include <gmock/gmock.h>

#include <limits>

#include "engine/scene/scene_manager.hpp"
#include "tests/engine/physics/physics_fixture.hpp"

namespace ink::test {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

using BadInput = PhysicsTest;

TEST_F(BadInput, ZeroAndNegativeSizesAreClampedAndLogged) {
  BoxCollider& flat = box("Flat", {0, 0, 0}, {2, 0, 2});
  BoxCollider& inverted = box("Inverted", {5, 0, 0}, {-2, -2, -2});
  GameObject& ball = GameObject::create("Ball");
  ball.transform().setPosition({10, 0, 0});
  ball.addComponent<SphereCollider>().setRadius(-1.0f);
  GameObject& pill = GameObject::create("Pill");
  pill.transform().setPosition({15, 0, 0});
  pill.addComponent<CapsuleCollider>().setHeight(0.0f);
  // One warning at least for each of the four bad shapes: the flat box, the negative box, the
  // negative radius and the zero height.
  EXPECT_GE(log.count(LogLevel::Warning), 4);
  EXPECT_TRUE(log.contains("Flat"));
  auto onFlat = physics->raycast({0, 5, 0}, {0, -1, 0});
  ASSERT_TRUE(onFlat);
  EXPECT_EQ(onFlat->collider, &flat);
  auto onInverted = physics->raycast({5, 5, 0}, {0, -1, 0});
  ASSERT_TRUE(onInverted);
  EXPECT_EQ(onInverted->collider, &inverted);
  // With the size taken as 2 the top face is at y = 1, so a ray from y = 5 travels 5 - 1 = 4.
  EXPECT_NEAR(onInverted->distance, 4.0f, 1e-3f);  // used as a 2 m box
  EXPECT_TRUE(physics->raycast({10, 5, 0}, {0, -1, 0}));
  EXPECT_TRUE(physics->raycast({15, 5, 0}, {0, -1, 0}));
}

TEST_F(BadInput, NaNPosesAndVelocitiesStayWithTheirObject) {
  floor();
  Rigidbody& good = dynamicBox("Good", {0, 3, 0});
  Rigidbody& bad = dynamicBox("Bad", {5, 3, 0});
  BoxCollider& wall = box("Wall", {-5, 1, 0}, {1, 2, 1});
  // These steps run while every value is still finite, so the wall has a valid pose to fall back
  // on when its position turns NaN.
  steps(2);
  bad.setVelocity({kNaN, 0, 0});
  bad.addForce({0, kNaN, 0});
  bad.addExplosionForce(kNaN, {5, 0, 0}, 3.0f);
  wall.transform().setPosition({kNaN, 0, 0});
  bad.transform().setPosition({5, kNaN, 0});
  steps(100);
  EXPECT_TRUE(log.contains("invalid velocity"));
  EXPECT_TRUE(log.contains("invalid pose"));
  EXPECT_NEAR(good.transform().position().y, 0.5f, 0.02f);
  EXPECT_TRUE(std::isfinite(glm::length(good.velocity())));
  auto hit = physics->raycast({-5, 5, 0}, {0, -1, 0});  // the wall kept its last pose
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &wall);
  // One finite position is enough to bring the body back into the simulation: it falls from 3 and
  // rests on the floor again.
  bad.transform().setPosition({5, 3, 0});
  steps(100);
  EXPECT_NEAR(bad.transform().position().y, 0.5f, 0.02f);
}

TEST_F(BadInput, ControllerAndQueriesRejectInvalidArguments) {
  floor();
  CharacterController& cc = controller({0, 1.05f, 0});
  EXPECT_EQ(cc.move({kNaN, 0, 0}), kCollidedNone);
  EXPECT_EQ(cc.transform().position(), glm::vec3(0, 1.05f, 0));
  EXPECT_FALSE(physics->raycast({kNaN, 0, 0}, {0, -1, 0}));
  EXPECT_FALSE(physics->raycast({0, 5, 0}, {0, 0, 0}));
  EXPECT_TRUE(physics->overlapSphere({0, 0, 0}, kNaN).empty());
  physics->setGravity({0, kNaN, 0});
  EXPECT_EQ(physics->gravity(), glm::vec3(0, -9.81f, 0));
  // Five calls above carry a bad argument; the bound of four lets one of them stay silent.
  EXPECT_GE(log.count(LogLevel::Warning), 4);
}

TEST_F(BadInput, SceneFilesConfigureThePhysicsComponents) {
  // Ground is 1 thick around y = -0.5, so its top is y = 0 and the resting heights below are
  // measured from there.
  writeContent("Scenes/Yard.scene", R"({"objects": [
    { "name": "Ground", "position": [0, -0.5, 0],
      "components": [ { "type": "BoxCollider", "m_Size": [20, 1, 20], "m_Material": { "m_Friction": 0.9 } } ] },
    { "name": "Barrel", "position": [0, 4, 0],
      "components": [ { "type": "CapsuleCollider", "m_Radius": 0.4, "m_Height": 1.2 },
                      { "type": "Rigidbody", "m_Mass": 30, "m_Constraints": 56 } ] },
    { "name": "Zone", "components": [ { "type": "SphereCollider", "m_IsTrigger": true, "m_Radius": 2,
                                         "m_Center": [0, 1, 0] } ] },
    { "name": "Walker", "position": [5, 3, 0],
      "components": [ { "type": "CharacterController", "m_Height": 1.8, "m_Radius": 0.3, "m_StepOffset": 0.4 } ] }
  ]})");
  engine->scenes().loadSceneImmediately("Yard");
  Rigidbody* barrel = GameObject::find("Barrel")->getComponent<Rigidbody>();
  ASSERT_NE(barrel, nullptr);
  EXPECT_FLOAT_EQ(barrel->mass(), 30.0f);
  EXPECT_EQ(barrel->constraints(), kFreezeRotation);
  EXPECT_TRUE(GameObject::find("Zone")->getComponent<SphereCollider>()->isTrigger());
  CharacterController* walker = GameObject::find("Walker")->getComponent<CharacterController>();
  EXPECT_FLOAT_EQ(walker->stepOffset(), 0.4f);
  // The moves ask for 4 m of fall, more than the drop from y = 3, so the walker ends at half its
  // 1.8 height plus the skin.
  for (int i = 0; i < 40; ++i) walker->move({0, -0.1f, 0});
  EXPECT_NEAR(walker->transform().position().y, 0.9f + walker->skinWidth(), 2e-3f);
  steps(100);
  // With rotation frozen the barrel cannot tip over, so it rests at half its 1.2 height.
  EXPECT_NEAR(barrel->transform().position().y, 0.6f, 0.02f);
  // The ray sees the trigger only because Collide is passed. The sphere's centre is lifted to y =
  // 1 and its radius is 2, so its top at y = 3 is met before the barrel below it.
  auto zoneHit = physics->raycast({0, 10, 0}, {0, -1, 0}, 20.0f, kDefaultRaycastLayers, QueryTriggerInteraction::Collide);
  ASSERT_TRUE(zoneHit);
  EXPECT_NEAR(zoneHit->point.y, 3.0f, 1e-3f);
}

}  // namespace
}  // namespace ink::test
