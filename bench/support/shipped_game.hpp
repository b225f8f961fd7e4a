#pragma once
// The shipped content with every module the program installs, for the game's benchmarks; user folders go to a
// scratch place that is removed afterwards, and the console stays quiet.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/modules.hpp"
#include "engine/app/engine.hpp"
#include "engine/log/log.hpp"

namespace ink::bench {

class ScratchUserFolders {
 public:
  explicit ScratchUserFolders(const std::string& name) : dir_(std::filesystem::temp_directory_path() / name) {
    log::setConsoleEnabled(false);
    setenv("XDG_CONFIG_HOME", dir_.c_str(), 1);
    setenv("XDG_STATE_HOME", dir_.c_str(), 1);
  }
  ~ScratchUserFolders() { std::filesystem::remove_all(dir_); }
  ScratchUserFolders(const ScratchUserFolders&) = delete;
  ScratchUserFolders& operator=(const ScratchUserFolders&) = delete;

 private:
  std::filesystem::path dir_;
};

inline std::unique_ptr<Engine> shippedGameEngine() {
  EngineConfig config;
  config.contentRoot = std::filesystem::path(INKTIDE_SOURCE_DIR) / "content";
  auto engine = std::make_unique<Engine>(config);
  inktide::installModules(*engine);
  return engine;
}

}  // namespace ink::bench
