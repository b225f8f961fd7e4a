/*
 * Checks the engine clock by counting fixed steps: over 60 frames at normal and at half speed they
 * follow scaled time, and a single overlong frame is held to its limits.
 */
#include <gmock/gmock.h>

#include "engine/core/game_object.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ink::test {
namespace {

struct StepCounter : Behaviour {
  int fixedSteps = 0;
  float deltaInFixed = 0;
  void fixedUpdate() override {
    ++fixedSteps;
    deltaInFixed = Engine::current().time().deltaTime();
  }
};

using TimeTest = EngineTest;

TEST_F(TimeTest, FixedStepsKeepPaceWithScaledTime) {
  auto& c = GameObject::create("c").addComponent<StepCounter>();
  frames(60);  // one second at 60 fps, steps of 0.02 s
  EXPECT_EQ(c.fixedSteps, 50);
  EXPECT_FLOAT_EQ(c.deltaInFixed, 0.02f);  // inside a fixed step the frame delta reads the step
  EXPECT_NEAR(engine->time().time(), 1.0f, 1e-4f);
  engine->time().setTimeScale(0.5f);
  frames(60);
  // The second 60 frames last one real second but only half a scaled one: 0.5 / 0.02 = 25 more
  // steps, 50 + 25 = 75.
  EXPECT_EQ(c.fixedSteps, 75);
  EXPECT_NEAR(engine->time().unscaledTime(), 2.0f, 1e-4f);
  EXPECT_EQ(engine->time().frameCount(), 120u);
}

TEST_F(TimeTest, ALongFrameIsCappedSoStepsDoNotPileUp) {
  auto& c = GameObject::create("c").addComponent<StepCounter>();
  engine->tick(5.0);
  EXPECT_LE(c.fixedSteps, engine->config().maxFixedStepsPerFrame);
  EXPECT_NEAR(engine->time().deltaTime(), engine->time().maximumDeltaTime(), 1e-6f);
}

}  // namespace
}  // namespace ink::test
