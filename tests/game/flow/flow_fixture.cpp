#include "tests/game/flow/flow_fixture.hpp"

#include "app/modules.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/scene_manager.hpp"

ink::EngineConfig FlowTest::config() {
  ink::EngineConfig c = EngineTest::config();
  c.contentRoot = std::filesystem::path(INKTIDE_SOURCE_DIR) / "content";
  return c;
}

void FlowTest::SetUp() {
  EngineTest::SetUp();
  inktide::installModules(*engine);
  engine->scenes().setBlockingLoads(true);
  script = std::make_shared<ink::ScriptedInput>();
  engine->service<ink::Input>().setSource(script);
}

void FlowTest::TearDown() {
  EngineTest::TearDown();
  GameManager::ResetInstanceForTests();
}

void FlowTest::boot() {
  ASSERT_TRUE(engine->scenes().loadScene("InitializeGame"));
  ASSERT_TRUE(runUntil([this] { return activeScene() == "MainMenu"; }, 10));
}

std::string FlowTest::activeScene() const { return engine->scenes().activeScene().name(); }

float FlowTest::now() const { return engine->time().time(); }

bool FlowTest::runUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    step();
  }
  return done();
}
