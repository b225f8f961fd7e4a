/*
 * Boots the game for flow tests and steps it until a scene or condition is reached.
 */
#include "tests/game/flow/flow_fixture.hpp"

#include "engine/scene/scene_manager.hpp"

void FlowTest::SetUp() {
  GameTest::SetUp();
  engine->scenes().setBlockingLoads(true);
}

void FlowTest::boot() {
  ASSERT_TRUE(engine->scenes().loadScene("InitializeGame"));
  ASSERT_TRUE(runUntil([this] { return activeScene() == "MainMenu"; }, 10));
}

std::string FlowTest::activeScene() const { return engine->scenes().activeScene().name(); }

float FlowTest::now() const { return engine->time().time(); }

// `done` is tested before each step and once more after the last, so a condition met by the final
// frame still counts.
bool FlowTest::runUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    step();
  }
  return done();
}
