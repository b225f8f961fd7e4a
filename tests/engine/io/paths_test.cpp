/*
 * Checks how the per-user folders are derived from the environment and how folders are created.
 * Each test sets the variables through an EnvGuard and then asks for the paths, so the results
 * depend on the values set there and, without HOME, on the current folder. Only an absolute XDG
 * value counts; otherwise the path is built under HOME.
 */
#include "engine/io/paths.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/log/log.hpp"
#include "tests/support/env_guard.hpp"
#include "tests/support/temp_dir.hpp"

namespace ink {
namespace {

namespace fs = std::filesystem;

using test::EnvGuard;

struct XdgCase {
  const char* label;
  // nullopt removes the variable, while "" leaves it set but empty; both must lead to the
  // fallback.
  std::optional<std::string> xdg;  // the same value for all three variables
  bool useXdg;                     // else the HOME fallback
};

TEST(PathsTest, XdgVariablesWithHomeFallbacks) {
  const XdgCase cases[] = {
      {"absolute", "/srv/xdg", true},
      {"unset", std::nullopt, false},
      {"empty", "", false},
      {"relative", "relative/xdg", false},
      {"dot", ".", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EnvGuard env;
    env.set("HOME", "/home/tester");
    for (const char* var : {"XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_DATA_HOME"}) env.set(var, c.xdg);
    EXPECT_EQ(paths::configDir(), c.useXdg ? fs::path("/srv/xdg/inktide") : fs::path("/home/tester/.config/inktide"));
    EXPECT_EQ(paths::stateDir(),
              c.useXdg ? fs::path("/srv/xdg/inktide") : fs::path("/home/tester/.local/state/inktide"));
    EXPECT_EQ(paths::dataDir(), c.useXdg ? fs::path("/srv/xdg/inktide") : fs::path("/home/tester/.local/share/inktide"));
  }
}

// Distinct values, with one variable unset, expose a function that reads its neighbour's variable;
// equal values would hide that.
TEST(PathsTest, EachVariableIsReadOnItsOwn) {
  EnvGuard env;
  env.set("HOME", "/home/tester");
  env.set("XDG_CONFIG_HOME", "/c");
  env.set("XDG_STATE_HOME", std::nullopt);
  env.set("XDG_DATA_HOME", "/d");
  EXPECT_EQ(paths::configDir(), fs::path("/c/inktide"));
  EXPECT_EQ(paths::stateDir(), fs::path("/home/tester/.local/state/inktide"));
  EXPECT_EQ(paths::dataDir(), fs::path("/d/inktide"));
}

TEST(PathsTest, WithoutHomeTheCurrentFolderIsUsedWithAWarning) {
  EnvGuard env;
  env.set("HOME", std::nullopt);
  env.set("XDG_CONFIG_HOME", std::nullopt);
  env.set("XDG_STATE_HOME", "/s");
  // Keeps the expected warning off the console; the capture still receives it.
  log::setConsoleEnabled(false);
  LogCapture capture;
  EXPECT_EQ(paths::configDir(), fs::current_path() / ".config" / "inktide");
  EXPECT_EQ(capture.count(LogLevel::Warning), 1);
  EXPECT_TRUE(capture.contains("HOME"));
  EXPECT_EQ(paths::stateDir(), fs::path("/s/inktide"));  // an XDG value needs no HOME
  // Still 1: the count covers the whole test, so stateDir added no warning.
  EXPECT_EQ(capture.count(LogLevel::Warning), 1);
  log::setConsoleEnabled(true);
}

TEST(PathsTest, EnsureDirCreatesNestedFoldersAndFailsOnAFile) {
  ink::test::TempDir dir;
  EXPECT_TRUE(paths::ensureDir(dir / "a/b/c"));
  EXPECT_TRUE(fs::is_directory(dir / "a/b/c"));
  EXPECT_TRUE(paths::ensureDir(dir / "a/b/c"));  // already there
  ink::test::writeText(dir / "file", "x");
  EXPECT_FALSE(paths::ensureDir(dir / "file"));
  // A path below a regular file cannot be created, so this has to fail as well.
  EXPECT_FALSE(paths::ensureDir(dir / "file/sub"));
}

}  // namespace
}  // namespace ink
