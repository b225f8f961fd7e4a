// A chapter placeholder loaded behind the loader, headless, from the hub's LoadScene until the chapter is the active
// scene and the loader has hidden itself: the processing the engine does over that whole road (the loader's own
// timeline of icon frames and fades is game time, ticked here as fast as the frames run), and the longest frame on
// it, which is the one that activates the scene.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "bench/support/shipped_game.hpp"
#include "engine/core/game_object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/flow/game_manager.hpp"
#include "game/flow/generic_loader_controller.hpp"

namespace {

constexpr double kFrame = 1.0 / 60.0;

std::unique_ptr<ink::Engine> bootedEngine() {
  auto engine = ink::bench::shippedGameEngine();
  engine->scenes().loadScene("InitializeGame");
  for (int i = 0; i < 10 && engine->scenes().activeScene().name() != "MainMenu"; ++i) engine->tick(kFrame);
  return engine;
}

bool loaderHidden() {
  GenericLoaderController* loader = GameManager::Instance().Loader();
  return loader && !loader->m_Visuals->gameObject().activeSelf();
}

void BM_ChapterLoadBehindTheLoader(benchmark::State& state) {
  ink::bench::ScratchUserFolders folders("inktide-flow-bench");
  int frames = 0;
  double longestFrameMs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = bootedEngine();
    state.ResumeTiming();
    GameManager::Instance().LoadScene(std::make_shared<GenericLoaderDataVO>("ChapterOne", state.range(0) != 0));
    frames = 0;
    while (!(engine->scenes().activeScene().name() == "ChapterOne" && loaderHidden()) && frames < 2000) {
      const auto before = std::chrono::steady_clock::now();
      engine->tick(kFrame);
      const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - before;
      longestFrameMs = std::max(longestFrameMs, took.count());
      ++frames;
    }
    state.PauseTiming();
    engine.reset();
    GameManager::ResetInstanceForTests();
    state.ResumeTiming();
  }
  state.counters["frames"] = frames;
  state.counters["game_seconds"] = frames * kFrame;
  state.counters["longest_frame_ms"] = longestFrameMs;
}
// Argument 1: the first load from the title, with the controls picture; 0: a reload after a death, without it.
BENCHMARK(BM_ChapterLoadBehindTheLoader)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
