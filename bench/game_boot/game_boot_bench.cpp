// A cold boot headless: engine and modules up, the first scene built, its services made, until the first frame
// of the main menu has run.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "app/modules.hpp"
#include "engine/app/engine.hpp"
#include "engine/log/log.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/flow/game_manager.hpp"

namespace {

void BM_BootToMainMenu(benchmark::State& state) {
  ink::log::setConsoleEnabled(false);
  const auto scratch = std::filesystem::temp_directory_path() / "inktide-boot-bench";
  setenv("XDG_CONFIG_HOME", scratch.c_str(), 1);
  setenv("XDG_STATE_HOME", scratch.c_str(), 1);
  int frames = 0;
  for (auto _ : state) {
    ink::EngineConfig config;
    config.contentRoot = std::filesystem::path(INKTIDE_SOURCE_DIR) / "content";
    ink::Engine engine(config);
    inktide::installModules(engine);
    engine.scenes().loadScene("InitializeGame");
    frames = 0;
    while (engine.scenes().activeScene().name() != "MainMenu" && frames < 10) {
      engine.tick(1.0 / 60.0);
      ++frames;
    }
    engine.tick(1.0 / 60.0);  // the main menu's first frame
    state.PauseTiming();
    GameManager::ResetInstanceForTests();
    state.ResumeTiming();
  }
  state.counters["frames"] = frames + 1;
  std::filesystem::remove_all(scratch);
}
BENCHMARK(BM_BootToMainMenu)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
