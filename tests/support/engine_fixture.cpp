/*
 * Gives each test its own engine over a private content directory. SetUp() points the XDG
 * directories there before the engine is built, so a user's real settings stay out of it, and the
 * fixed seed makes random choices repeat.
 */
#include "tests/support/engine_fixture.hpp"

#include <cstdlib>
#include <fstream>

#include "engine/resources/resources.hpp"

namespace ink::test {

namespace fs = std::filesystem;

EngineConfig EngineTest::config() {
  EngineConfig c;
  c.contentRoot = content;
  c.seeded = true;
  c.seed = 1234;
  return c;
}

void EngineTest::SetUp() {
  content = dir.path() / "content";
  fs::create_directories(content);
  setenv("XDG_CONFIG_HOME", (dir.path() / "config").c_str(), 1);
  setenv("XDG_STATE_HOME", (dir.path() / "state").c_str(), 1);
  setenv("XDG_DATA_HOME", (dir.path() / "data").c_str(), 1);
  journal().clear();
  log::setConsoleEnabled(false);
  engine = std::make_unique<Engine>(config());
}

void EngineTest::TearDown() {
  // The engine goes first, so its shutdown messages stay off the console.
  engine.reset();
  log::setConsoleEnabled(true);
}

void EngineTest::writeContent(const std::string& relativePath, std::string_view text) {
  const fs::path file = content / relativePath;
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
  // Makes a running engine notice the new file.
  if (engine) engine->resources().rescan();
}

std::vector<std::string>& journal() {
  static std::vector<std::string> lines;
  return lines;
}

}  // namespace ink::test
