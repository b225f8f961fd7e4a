// The program's runs without a screen of their own read the stored display settings and never write them: a later
// start on a real screen must find what the player chose, not what a headless run saw.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "app/options.hpp"
#include "app/runner.hpp"
#include "game/flow/game_manager.hpp"
#include "tests/support/env_guard.hpp"
#include "tests/support/temp_dir.hpp"

namespace inktide {
namespace {

namespace fs = std::filesystem;
using ink::test::readText;

class StoredSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    env.set("XDG_CONFIG_HOME", (dir / "config").string());
    env.set("XDG_STATE_HOME", (dir / "state").string());
    fs::create_directories(dir / "config/inktide");
  }
  void TearDown() override { GameManager::ResetInstanceForTests(); }
  static int runHeadless() {
    Options options;
    options.headless = true;
    options.frames = 30;
    options.logLevel = "none";
    return run(options);
  }
  fs::path prefs() const { return dir / "config/inktide/prefs.json"; }

  ink::test::TempDir dir;
  ink::test::EnvGuard env;
};

TEST_F(StoredSettings, AHeadlessRunLeavesThemAsTheyWere) {
  const std::string stored =
      R"({"FULLSCREEN": {"int": 0}, "RESOLUTION_HEIGHT": {"int": 600}, "RESOLUTION_WIDTH": {"int": 800}})";
  ink::test::writeText(prefs(), stored);
  ASSERT_EQ(runHeadless(), 0);
  EXPECT_EQ(readText(prefs()), stored);
}

TEST_F(StoredSettings, AHeadlessFirstRunStoresNothing) {
  ASSERT_EQ(runHeadless(), 0);
  EXPECT_FALSE(fs::exists(prefs()));
}

}  // namespace
}  // namespace inktide
