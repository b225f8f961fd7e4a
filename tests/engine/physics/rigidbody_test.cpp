/*
 * Builds small scenes out of boxes and a floor, advances the simulation and checks how rigidbodies
 * move, sleep and collide. The fixture's helpers place the bodies, steps() runs fixed steps of
 * 0.02 s, and frames() feeds in frame times that need not match a step. Results are read back
 * through the body and its transform, so the tests also cover the simulation writing poses to the
 * scene. Where gravity would blur the result it is set to zero first. Simulated values get a
 * tolerance or a bound, while bodies expected to stay put are compared exactly.
 */
#include <gmock/gmock.h>

#include "tests/engine/physics/physics_fixture.hpp"

namespace ink::test {
namespace {

using Rigidbodies = PhysicsTest;

TEST_F(Rigidbodies, FallUnderDefaultGravityAndRestOnTheFloorAtTheirHeight) {
  EXPECT_EQ(physics->gravity(), glm::vec3(0.0f, -9.81f, 0.0f));
  floor();
  Rigidbody& rb = dynamicBox("Crate", {0, 3, 0});
  steps(1);
  EXPECT_LT(rb.transform().position().y, 3.0f);
  EXPECT_LT(rb.velocity().y, 0.0f);
  // 150 steps are 3 s; the 2.5 m drop takes about 0.7 s, which leaves the rest for settling. A
  // unit box at rest has its centre half a metre above the floor.
  steps(150);
  EXPECT_NEAR(rb.transform().position().y, 0.5f, 0.02f);
  EXPECT_NEAR(rb.transform().position().x, 0.0f, 1e-3f);
}

TEST_F(Rigidbodies, FollowTheConfiguredGravityAndItsSwitch) {
  physics->setGravity({0, 0, 5});
  Rigidbody& pushed = dynamicBox("Pushed", {0, 0, 0});
  Rigidbody& floating = dynamicBox("Floating", {5, 0, 0});
  floating.setUseGravity(false);
  steps(50);
  // 50 steps of 0.02 s make 1 s, so an acceleration of 5 along z gives about 5 m/s.
  EXPECT_NEAR(pushed.velocity().z, 5.0f, 0.05f);
  EXPECT_NEAR(pushed.transform().position().y, 0.0f, 1e-4f);
  EXPECT_EQ(floating.transform().position(), glm::vec3(5, 0, 0));
}

TEST_F(Rigidbodies, CodeMovesTeleportAndFreezesHoldAxes) {
  Rigidbody& rb = dynamicBox("Crate", {0, 10, 0});
  rb.setConstraints(kFreezePositionX | kFreezeRotation);
  steps(5);
  rb.transform().setPosition({0, 20, 0});
  steps(1);
  // Six steps of gravity give at most about 1.18 m/s, so this step drops the box some 0.024 m
  // below 20. Had the simulation overwritten the move, y would still be near 10.
  EXPECT_GT(rb.transform().position().y, 19.9f);
  rb.addForce({100, 0, 100}, ForceMode::Impulse);
  rb.addTorque({0, 50, 0}, ForceMode::Impulse);
  steps(5);
  // The impulse has equal x and z parts: x must not change at all, and the travel along z proves
  // that the impulse was applied.
  EXPECT_FLOAT_EQ(rb.transform().position().x, 0.0f);
  EXPECT_GT(rb.transform().position().z, 1.0f);
  EXPECT_NEAR(glm::length(rb.angularVelocity()), 0.0f, 1e-5f);
}

TEST_F(Rigidbodies, ForceModesScaleByMassAsDocumented) {
  physics->setGravity({0, 0, 0});
  // Force and Impulse divide by the mass, while Force and Acceleration act over the step's length.
  // The expected speeds are therefore 0.1, 0.2, 5 and 10 m/s.
  struct Case {
    ForceMode mode;
    float expectedSpeed;  // after one 0.02 s step, for a 2 kg body pushed by 10
  } cases[] = {{ForceMode::Force, 10.0f / 2 * 0.02f},
               {ForceMode::Acceleration, 10.0f * 0.02f},
               {ForceMode::Impulse, 10.0f / 2},
               {ForceMode::VelocityChange, 10.0f}};
  float z = 0.0f;
  for (const Case& c : cases) {
    // Bodies of earlier cases stay in the world, so every new one starts 5 m further along z,
    // clear of their paths along x.
    Rigidbody& rb = dynamicBox("B", {0, 0, z += 5.0f});
    rb.setMass(2.0f);
    rb.addForce({10, 0, 0}, c.mode);
    steps(1);
    EXPECT_NEAR(rb.velocity().x, c.expectedSpeed, 1e-4f) << int(c.mode);
  }
}

TEST_F(Rigidbodies, ExplosionPushesAwayLiftsWithTheModifierAndFallsOffWithDistance) {
  physics->setGravity({0, 0, 0});
  Rigidbody& near = dynamicBox("Near", {2, 0, 0});
  Rigidbody& far = dynamicBox("Far", {-6, 0, 0});
  Rigidbody& outside = dynamicBox("Outside", {0, 0, 12});
  for (Rigidbody* rb : {&near, &far, &outside}) rb->addExplosionForce(100.0f, {0, 0, 0}, 10.0f, 0.0f, ForceMode::Impulse);
  // Nearest points of the unit boxes: 1.5 m and 5.5 m from the centre.
  EXPECT_NEAR(near.velocity().x, 100.0f * (1 - 1.5f / 10), 1e-3f);
  // The push falls off linearly to the radius: 85 for the near box and 45 for the far one. The
  // outside box's nearest point is 11.5 m away, beyond the radius of 10. No step runs in between,
  // so an impulse must show in velocity() at once.
  EXPECT_NEAR(far.velocity().x, -100.0f * (1 - 5.5f / 10), 1e-3f);
  EXPECT_NEAR(near.velocity().y, 0.0f, 1e-4f);
  EXPECT_EQ(outside.velocity(), glm::vec3(0.0f));

  Rigidbody& lifted = dynamicBox("Lifted", {0, 0, -4});
  lifted.addExplosionForce(10.0f, {0, 0, 0}, 0.0f, 4.0f, ForceMode::VelocityChange);
  const glm::vec3 v = lifted.velocity();
  EXPECT_NEAR(glm::length(v), 10.0f, 1e-3f);  // radius 0: no falloff
  EXPECT_NEAR(v.y, v.z * -1.0f, 1e-3f);      // from (0,-4,0) towards (0,0,-4): 45 degrees up
  EXPECT_GT(v.y, 0.0f);
}

TEST_F(Rigidbodies, PropsSpawnedAtRestSleepWhileFallingOnesStayAwake) {
  floor();
  Rigidbody& resting = dynamicBox("Resting", {0, 0.5f, 0});
  Rigidbody& falling = dynamicBox("Falling", {3, 4, 0});
  // A centre at 0.5 puts the box exactly on the floor, whereas the other has 3.5 m of air below
  // it.
  EXPECT_TRUE(resting.isSleeping());
  EXPECT_FALSE(falling.isSleeping());
  steps(3);
  EXPECT_EQ(resting.transform().position(), glm::vec3(0, 0.5f, 0));
  resting.addForce({0, 5, 0}, ForceMode::VelocityChange);
  EXPECT_FALSE(resting.isSleeping());
  steps(2);
  // Two steps starting at 5 m/s lift the box by about 0.19 m, to roughly 0.69.
  EXPECT_GT(resting.transform().position().y, 0.6f);
  resting.sleep();
  EXPECT_TRUE(resting.isSleeping());
  resting.wakeUp();
  EXPECT_FALSE(resting.isSleeping());
}

TEST_F(Rigidbodies, SleepersWakeWhenWhatTheyRestOnGoesOrMoves) {
  floor();
  BoxCollider& plank = box("Plank", {0, 2, 0}, {2, 0.2f, 2});
  BoxCollider& shelf = box("Shelf", {5, 2, 0}, {2, 0.2f, 2});
  // The plank's top is at 2.1, so a unit box centred at 2.6 touches it and can start asleep.
  Rigidbody& onPlank = dynamicBox("OnPlank", {0, 2.6f, 0});
  Rigidbody& onShelf = dynamicBox("OnShelf", {5, 2.6f, 0});
  ASSERT_TRUE(onPlank.isSleeping());
  ASSERT_TRUE(onShelf.isSleeping());
  destroy(plank.gameObject());
  // The shelf sinks by 1 m, which leaves its box without support until it lands at 1.1 + 0.5 =
  // 1.6. The other box loses its plank altogether and falls to the floor.
  shelf.transform().setPosition({5, 1, 0});
  steps(100);
  EXPECT_NEAR(onPlank.transform().position().y, 0.5f, 0.02f);
  EXPECT_NEAR(onShelf.transform().position().y, 1.6f, 0.02f);
}

TEST_F(Rigidbodies, InterpolatedBodiesRenderBetweenTheLastTwoSteps) {
  physics->setGravity({0, 0, 0});
  Rigidbody& rb = dynamicBox("Glider", {0, 0, 0});
  rb.setInterpolate(true);
  rb.setVelocity({10, 0, 0});
  frames(1, 0.02);  // one step: x = 0.2
  frames(1, 0.01);  // no step, half way to the next one
  const float x = rb.transform().position().x;
  EXPECT_GT(x, 0.0f);
  EXPECT_LT(x, 0.2f);
  frames(1, 0.01);  // the next step continues from the simulated pose, not the rendered one
  frames(1, 0.02);
  // The frames add up to 0.06 s, or three steps, so the simulated x is 0.6 and the rendered one
  // lies between 0.4 and 0.6.
  EXPECT_GT(rb.transform().position().x, 0.3f);
  EXPECT_NEAR(rb.velocity().x, 10.0f, 1e-3f);
}

TEST_F(Rigidbodies, LayersIgnoredByTheMatrixPassThrough) {
  layers::define(8, "Ghost");
  floor();
  Rigidbody& ghost = dynamicBox("Ghost", {0, 2, 0});
  ghost.gameObject().setLayer(8);
  physics->ignoreLayerCollision("Ghost", "Default");
  EXPECT_TRUE(physics->getIgnoreLayerCollision(0, 8));
  steps(60);
  // 1.2 s of free fall covers about 7 m; a floor that still collided would hold the box at 0.5.
  EXPECT_LT(ghost.transform().position().y, -2.0f);
  physics->ignoreLayerCollision("Ghost", "Default", false);
  // The layers are asked for in the opposite order to the check above, as the matrix must be
  // symmetric.
  EXPECT_FALSE(physics->getIgnoreLayerCollision(8, 0));
}

TEST_F(Rigidbodies, KinematicBodiesFollowTheirNodeAndPushDynamicOnes) {
  physics->setGravity({0, 0, 0});
  Rigidbody& pusher = dynamicBox("Pusher", {-2, 0, 0});
  pusher.setKinematic(true);
  Rigidbody& crate = dynamicBox("Crate", {0, 0, 0});
  for (int i = 0; i < 20; ++i) {
    pusher.movePosition(pusher.transform().position() + glm::vec3(0.1f, 0, 0));
    steps(1);
  }
  EXPECT_NEAR(pusher.transform().position().x, 0.0f, 1e-4f);
  // The pusher's front face ends at x = 0.5, so a unit crate has to be shoved to about 1.0 to make
  // room.
  EXPECT_GT(crate.transform().position().x, 0.9f);
}

TEST_F(Rigidbodies, ChildCollidersJoinTheBodyAndLeaveItWhenItGoes) {
  Rigidbody& rb = dynamicBox("Body", {0, 5, 0});
  GameObject& arm = GameObject::create("Arm");
  arm.transform().setParent(&rb.transform(), false);
  arm.transform().setLocalPosition({2, 0, 0});
  auto& armBox = arm.addComponent<BoxCollider>();
  EXPECT_EQ(armBox.attachedRigidbody(), &rb);
  EXPECT_NEAR(rb.worldCenterOfMass().x, 1.0f, 1e-4f);  // two equal boxes
  steps(10);
  EXPECT_NEAR(arm.transform().position().x, 2.0f, 1e-3f);
  EXPECT_LT(arm.transform().position().y, 5.0f);
  // The ray comes straight down on the arm, 2 m beside the body: the hit must name the child's
  // collider but the parent's rigidbody.
  auto hit = physics->raycast({2, 20, 0}, {0, -1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &armBox);
  EXPECT_EQ(hit->rigidbody, &rb);
  rb.setEnabled(false);
  EXPECT_EQ(armBox.attachedRigidbody(), nullptr);
  // Without its body the collider is not removed; it stays in the world on its own.
  EXPECT_TRUE(armBox.isInWorld());
}

}  // namespace
}  // namespace ink::test
