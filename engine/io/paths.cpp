/*
 * Works out the per-user config, state and data folders from the environment and creates folders
 * on request. The three getters share baseDir, which tries the XDG variable, then HOME, then the
 * current directory with a warning; none of them creates the folder, which is left to ensureDir.
 */
#include "engine/io/paths.hpp"

#include <cstdlib>

#include "engine/log/log.hpp"

namespace ink::paths {

namespace fs = std::filesystem;

namespace {
constexpr const char* kAppFolder = "inktide";

// The XDG base directory in `variable`, else HOME/`homeFallback`. A relative XDG value is invalid and ignored, as
// the XDG spec asks.
fs::path baseDir(const char* variable, const fs::path& homeFallback) {
  // An empty variable counts as unset.
  if (const char* value = std::getenv(variable); value && *value) {
    const fs::path dir(value);
    if (dir.is_absolute()) return dir / kAppFolder;
  }
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / homeFallback / kAppFolder;
  std::error_code ec;
  const fs::path here = fs::current_path(ec);
  const fs::path dir = (ec ? fs::path(".") : here) / homeFallback / kAppFolder;
  log::warning(std::string("HOME is not set; using ") + dir.string() + " instead of a folder in the home directory.");
  return dir;
}
}  // namespace

fs::path configDir() { return baseDir("XDG_CONFIG_HOME", ".config"); }
fs::path stateDir() { return baseDir("XDG_STATE_HOME", fs::path(".local") / "state"); }
fs::path dataDir() { return baseDir("XDG_DATA_HOME", fs::path(".local") / "share"); }

bool ensureDir(const fs::path& dir) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  // Checks the outcome because create_directories also returns false for a folder that already
  // exists.
  return fs::is_directory(dir, ec);
}

}  // namespace ink::paths
