// Extra gravity on loose pieces while they move, and the freeze once they rest.
#include <gtest/gtest.h>

#include "engine/physics/physics_world.hpp"
#include "engine/physics/primitive_colliders.hpp"
#include "game/player/gravity_modifier.hpp"
#include "tests/game/player/player_fixture.hpp"

namespace {

class GravityModifierTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    startChapter();
  }
  // Builds the piece while it is inactive, so the body, the collider and the freeze flag are in
  // place before the modifier is activated. body then refers to the newest piece.
  GravityModifier& piece(const glm::vec3& at, bool freeze) {
    ink::GameObject& object = ink::GameObject::create("Piece");
    object.setActive(false);
    object.transform().setPosition(at);
    object.transform().setLocalScale(glm::vec3(0.2f));
    body = &object.addComponent<ink::Rigidbody>();
    object.addComponent<ink::BoxCollider>();
    GravityModifier& modifier = object.addComponent<GravityModifier>();
    modifier.m_UseKinematic = freeze;
    object.setActive(true);
    return modifier;
  }
  ink::Rigidbody* body = nullptr;
};

TEST_F(GravityModifierTest, AMovingPieceFallsWithFourTimesMoreGravityAndAStillOneGetsNone) {
  piece({0.0f, 2.5f, 1.0f}, false);
  // The piece starts at rest and a still one gets no extra pull, so it first needs a few steps to
  // get moving.
  physicsSteps(3);
  const float before = body->velocity().y;
  physicsSteps(1);
  const float g = ink::PhysicsWorld::current().gravity().y;
  // Normal gravity adds g and the modifier four times as much, so one step changes the speed by 5
  // × g × 0.02 s.
  EXPECT_NEAR(body->velocity().y - before, 5.0f * g * kDt, 0.02f);

  ink::PhysicsWorld::current().setGravity(glm::vec3(0.0f));
  body->setVelocity(glm::vec3(0.0f, 0.05f, 0.0f));
  physicsSteps(5);
  EXPECT_NEAR(body->velocity().y, 0.05f, 1e-4f) << "at rest, no extra force";
}

TEST_F(GravityModifierTest, APieceStillRollingAfterThreeSecondsFreezesOnceItSlows) {
  // Without gravity the piece keeps the speed it is given, so speed and time alone decide the
  // freeze.
  ink::PhysicsWorld::current().setGravity(glm::vec3(0.0f));
  GravityModifier& modifier = piece({-2.0f, 1.0f, 0.0f}, true);
  body->setVelocity({0.5f, 0.0f, 0.0f});
  // 175 steps are 3.5 s, past the three-second mark, yet at speed 0.5 the piece is still too fast
  // to freeze. At 0.05 a single step is enough.
  physicsSteps(175);
  EXPECT_FALSE(modifier.IsFrozen());
  body->setVelocity({0.05f, 0.0f, 0.0f});
  physicsSteps(1);
  EXPECT_TRUE(modifier.IsFrozen());
  EXPECT_TRUE(body->isKinematic());
  modifier.gameObject().setActive(false);
  modifier.gameObject().setActive(true);
  EXPECT_FALSE(body->isKinematic()) << "switched on again, it starts over";
}

TEST_F(GravityModifierTest, WithoutARigidBodyItSaysSoOnce) {
  ink::GameObject::create("Loose").addComponent<GravityModifier>();
  physicsSteps(3);
  // Three steps but one warning: the missing body is not reported again on each step.
  EXPECT_EQ(log.count(ink::LogLevel::Warning), 1);
}

}  // namespace
