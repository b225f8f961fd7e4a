// A cold boot headless: engine and modules up, the first scene built, its services made, until the first frame
// of the main menu has run.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "app/modules.hpp"
#include "engine/app/engine.hpp"
#include "engine/log/log.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/ui/ui_manager.hpp"
#include "game/flow/game_manager.hpp"
#include "game/flow/splash_screen_controller.hpp"
#include "game/flow/title_screen_controller.hpp"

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

template <class Screen>
bool screenShown() {
  QEL::UI::UIManager* manager = GameManager::Instance().UIManager.get();
  if (!manager) return false;
  for (ink::Transform* child : manager->Layer("VIEW").node().children())
    if (child->gameObject().getComponent<Screen>()) return true;
  return false;
}

// A boot until the first screen has been shown over the main menu and drawn one frame: the splash on a cold start,
// the title after a return to the main menu.
void BM_BootToFirstScreen(benchmark::State& state, bool gameLoaded) {
  const auto shown = gameLoaded ? screenShown<TitleScreenController> : screenShown<SplashScreenController>;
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
    GameManager::Instance().isGameLoaded = gameLoaded;
    engine.scenes().loadScene("InitializeGame");
    frames = 0;
    while (!(engine.scenes().activeScene().name() == "MainMenu" && shown()) && frames < 10) {
      engine.tick(1.0 / 60.0);
      ++frames;
    }
    engine.tick(1.0 / 60.0);  // the screen's first frame
    state.PauseTiming();
    if (!shown()) state.SkipWithError("the screen was not shown");
    GameManager::ResetInstanceForTests();
    state.ResumeTiming();
  }
  state.counters["frames"] = frames + 1;
  std::filesystem::remove_all(scratch);
}
BENCHMARK_CAPTURE(BM_BootToFirstScreen, Title, true)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(BM_BootToFirstScreen, Splash, false)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
