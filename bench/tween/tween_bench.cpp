// Cost of one tween update with many running tweens and sequences, and heap allocations in the steady state
// (counted by the replaced global operator new; "allocs/update" must read 0).
#include <benchmark/benchmark.h>

#include "bench/support/allocation_counter.hpp"

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "engine/app/engine.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/tween/tween_module.hpp"
#include "engine/tween/tweens.hpp"


namespace {

using ink::tween::detail::TweenManager;

struct Bench {
  Bench() {
    ink::EngineConfig config;
    config.seeded = true;
    engine = std::make_unique<ink::Engine>(config);
    ink::installTweenModule(*engine);
    manager = &engine->service<TweenManager>();
  }
  void update() { manager->update(ink::UpdateType::Normal, 1.0f / 60.0f, 1.0f / 60.0f); }
  std::unique_ptr<ink::Engine> engine;
  TweenManager* manager = nullptr;
};

// Runs `body` once per iteration and reports the heap allocations made inside the timed loop.
template <class Body>
void measure(benchmark::State& state, Body body) {
  const long before = ink::bench::allocationCount();
  for (auto _ : state) body();
  state.counters["allocs/update"] =
      benchmark::Counter(static_cast<double>(ink::bench::allocationCount() - before) / static_cast<double>(state.iterations()));
}

void BM_RunningFloatTweens(benchmark::State& state) {
  Bench b;
  std::vector<float> values(static_cast<size_t>(state.range(0)));
  for (float& v : values)
    ink::tween::to<float>([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 2.0f)
        .setLoops(ink::kInfiniteLoops, ink::LoopType::Yoyo);
  b.update();
  measure(state, [&] { b.update(); });
  benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_RunningFloatTweens)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_Sequences(benchmark::State& state) {
  Bench b;
  std::vector<float> values(static_cast<size_t>(state.range(0)) * 5);
  int calls = 0;
  for (int s = 0; s < state.range(0); ++s) {
    ink::Sequence seq = ink::tween::sequence();
    for (int i = 0; i < 5; ++i) {
      float& v = values[static_cast<size_t>(s * 5 + i)];
      seq.insert(0.2f * i, ink::tween::to<float>([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 0.5f));
    }
    for (int c = 0; c < 3; ++c) seq.insertCallback(0.3f * c + 0.1f, [&calls] { ++calls; });
    seq.setLoops(ink::kInfiniteLoops);
  }
  b.update();
  measure(state, [&] { b.update(); });
  benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_Sequences)->Arg(1000)->Unit(benchmark::kMillisecond);

// A field-of-view style tween killed and made again every fixed step.
void BM_KillAndRestartEachStep(benchmark::State& state) {
  Bench b;
  float fov = 60.0f;
  auto restart = [&] {
    ink::tween::kill(7);
    ink::tween::to<float>([&fov] { return fov; }, [&fov](float x) { fov = x; }, 75.0f, 0.5f).setId(7);
    b.manager->update(ink::UpdateType::Fixed, 0.02f, 0.02f);
    b.update();
  };
  for (int i = 0; i < 4; ++i) restart();  // fills the pool
  measure(state, restart);
  benchmark::DoNotOptimize(fov);
}
BENCHMARK(BM_KillAndRestartEachStep);

}  // namespace
