#pragma once
// A fresh engine per test over a temporary content folder, with the user's folders redirected into it.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/engine.hpp"
#include "engine/log/log.hpp"
#include "tests/support/temp_dir.hpp"

namespace ink::test {

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes a file under the content folder (folders created as needed) and makes the store see it.
  void writeContent(const std::string& relativePath, std::string_view text);
  // Runs frames of 1/60 s (or `delta`).
  void frames(int count, double delta = 1.0 / 60.0) { engine->runFrames(count, delta); }
  virtual EngineConfig config();

  TempDir dir;
  std::filesystem::path content;
  std::unique_ptr<Engine> engine;
  LogCapture log;
};

// Records lifecycle calls of behaviours as "name.hook" lines, in order.
std::vector<std::string>& journal();

}  // namespace ink::test
