#pragma once
// The shipped content with every module the program installs, input scripted, and the process-wide hub forgotten
// after each test. Tests that use it link the program's library (inktide_app).
#include <filesystem>
#include <memory>

#include "app/modules.hpp"
#include "engine/input/input.hpp"
#include "engine/input/scripted_input.hpp"
#include "game/flow/game_manager.hpp"
#include "tests/support/engine_fixture.hpp"

class GameTest : public ink::test::EngineTest {
 protected:
  ink::EngineConfig config() override {
    ink::EngineConfig c = EngineTest::config();
    c.contentRoot = std::filesystem::path(INKTIDE_SOURCE_DIR) / "content";
    return c;
  }
  void SetUp() override {
    EngineTest::SetUp();
    inktide::installModules(*engine);
    script = std::make_shared<ink::ScriptedInput>();
    engine->service<ink::Input>().setSource(script);
  }
  void TearDown() override {
    EngineTest::TearDown();
    GameManager::ResetInstanceForTests();
  }
  static GameManager& hub() { return GameManager::Instance(); }

  std::shared_ptr<ink::ScriptedInput> script;
};
