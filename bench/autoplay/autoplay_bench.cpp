// A chapter played through by the bot, headless, as `inktide --headless --autoplay --scene <chapter>` plays it: the
// frames per second of the whole run, how many times faster than real time it goes, and the bot's own share of each
// frame (its senses, planning and steering, apart from the game it drives).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "bench/support/shipped_game.hpp"
#include "engine/input/input.hpp"
#include "engine/input/scripted_input.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/autoplay/autoplay_session.hpp"
#include "game/autoplay/beat_loader.hpp"
#include "game/flow/game_manager.hpp"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kMaxFrames = 60 * 60 * 60;

const char* const kScenes[] = {"ChapterOne", "ChapterTwo", "AutoplayTest"};

void BM_ChapterPlayedThrough(benchmark::State& state) {
  ink::bench::ScratchUserFolders folders("inktide-autoplay-bench");
  const std::string scene = kScenes[state.range(0)];
  double frames = 0, wall = 0, work = 0, gameSeconds = 0, exitCode = 0;
  for (auto _ : state) {
    auto engine = ink::bench::shippedGameEngine();
    auto device = std::make_shared<ink::ScriptedInput>();
    engine->service<ink::Input>().setSource(device);
    autoplay::AutoplayPlan plan;
    plan.legs.push_back(autoplay::loadBeatFile(autoplay::chapterBeatFile(engine->config().contentRoot, scene),
                                               engine->config().contentRoot));
    auto session = std::make_unique<autoplay::AutoplaySession>(*engine, std::move(plan), device);
    engine->scenes().loadScene(scene);
    const auto start = std::chrono::steady_clock::now();
    int n = 0;
    while (!session->finished() && n < kMaxFrames) {
      engine->tick(kFrame);
      ++n;
    }
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    frames += n;
    gameSeconds += n * kFrame;
    work += session->workSeconds();
    exitCode = session->finished() ? session->exitCode() : -1;
    state.PauseTiming();
    session.reset();  // before the engine it hooks into
    engine.reset();
    GameManager::ResetInstanceForTests();
    state.ResumeTiming();
  }
  state.SetLabel(scene);
  state.counters["frames"] = frames / state.iterations();
  state.counters["fps"] = frames / wall;
  state.counters["x_real_time"] = gameSeconds / wall;
  state.counters["bot_ms_per_frame"] = work / frames * 1000.0;
  state.counters["exit"] = exitCode;
}
BENCHMARK(BM_ChapterPlayedThrough)->DenseRange(0, 2)->Unit(benchmark::kSecond)->Iterations(3);

}  // namespace
