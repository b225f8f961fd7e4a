// A cold boot headless: engine and modules up, the first scene built, its services made, until the first frame
// of the main menu (or of the first screen shown over it) has run.
#include <benchmark/benchmark.h>

#include <functional>

#include "bench/support/shipped_game.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/ui/ui_manager.hpp"
#include "game/flow/game_manager.hpp"
#include "game/flow/splash_screen_controller.hpp"
#include "game/flow/title_screen_controller.hpp"

namespace {

constexpr double kFrame = 1.0 / 60.0;

bool onMainMenu(ink::Engine& engine) { return engine.scenes().activeScene().name() == "MainMenu"; }

template <class Screen>
bool screenShown(ink::Engine& engine) {
  QEL::UI::UIManager* manager = GameManager::Instance().UIManager.get();
  if (!onMainMenu(engine) || !manager) return false;
  for (ink::Transform* child : manager->Layer("VIEW").node().children())
    if (child->gameObject().getComponent<Screen>()) return true;
  return false;
}

// Boots until `ready` holds (at most 10 frames), then runs the frame after it.
void BootUntil(benchmark::State& state, bool gameLoaded, const std::function<bool(ink::Engine&)>& ready) {
  ink::bench::ScratchUserFolders folders("inktide-boot-bench");
  int frames = 0;
  for (auto _ : state) {
    auto engine = ink::bench::shippedGameEngine();
    GameManager::Instance().isGameLoaded = gameLoaded;
    engine->scenes().loadScene("InitializeGame");
    for (frames = 0; !ready(*engine) && frames < 10; ++frames) engine->tick(kFrame);
    engine->tick(kFrame);
    state.PauseTiming();
    if (!ready(*engine)) state.SkipWithError("the boot did not get there in 10 frames");
    engine.reset();
    GameManager::ResetInstanceForTests();
    state.ResumeTiming();
  }
  state.counters["frames"] = frames + 1;
}

void BM_BootToMainMenu(benchmark::State& state) { BootUntil(state, false, onMainMenu); }
BENCHMARK(BM_BootToMainMenu)->Unit(benchmark::kMillisecond)->Iterations(10);

// The splash on a cold start, the title after a return to the main menu.
void BM_BootToFirstScreen(benchmark::State& state, bool gameLoaded) {
  BootUntil(state, gameLoaded, gameLoaded ? screenShown<TitleScreenController> : screenShown<SplashScreenController>);
}
BENCHMARK_CAPTURE(BM_BootToFirstScreen, Title, true)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(BM_BootToFirstScreen, Splash, false)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
