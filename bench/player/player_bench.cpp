// One frame of the player walking the placeholder chapter room, headless: a physics step (input, two casts, the
// capsule move, the surface ray, footsteps, head bob, field of view) and a frame update (look, sway, jump input),
// with the rest of the chapter scene around it, against the same room with the player standing locked. Reports the heap allocations per frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "bench/support/allocation_counter.hpp"
#include "bench/support/shipped_game.hpp"
#include "engine/input/input.hpp"
#include "engine/input/scripted_input.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/flow/game_manager.hpp"
#include "game/player/player_controller.hpp"

namespace {

constexpr double kFrame = 0.02;  // one physics step per frame

void BM_PlayerWalkingFrame(benchmark::State& state) {
  ink::bench::ScratchUserFolders folders("inktide-player-bench");
  auto engine = ink::bench::shippedGameEngine();
  engine->time().setFixedDeltaTime(static_cast<float>(kFrame));
  auto script = std::make_shared<ink::ScriptedInput>();
  engine->service<ink::Input>().setSource(script);
  engine->scenes().setBlockingLoads(true);
  engine->scenes().loadScene("ChapterOne");
  for (int i = 0; i < 20; ++i) engine->tick(kFrame);
  PlayerController* player = GameManager::Instance().Player.get();
  if (!player) {
    state.SkipWithError("the chapter has no player");
    return;
  }
  player->StopRunning();
  if (state.range(0) != 0) {
    // Walks round in a circle inside the room, turning the view each frame.
    player->Unlock();
    script->axis("Vertical", 1.0f).axis("Mouse X", 1.5f);
  }
  for (int i = 0; i < 10; ++i) engine->tick(kFrame);
  const uint64_t allocationsBefore = ink::bench::allocationCount();
  int64_t frames = 0;
  for (auto _ : state) {
    engine->tick(kFrame);
    ++frames;
  }
  state.counters["allocations_per_frame"] =
      static_cast<double>(ink::bench::allocationCount() - allocationsBefore) / static_cast<double>(frames);
  state.counters["footsteps"] = static_cast<double>(player->Footsteps().StepsPlayed());
  engine.reset();
  GameManager::ResetInstanceForTests();
}
// Argument 1: walking; 0: the same room with the player locked and standing, as a baseline.
BENCHMARK(BM_PlayerWalkingFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
