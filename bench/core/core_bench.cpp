// Frame dispatch, scene loading and routine costs of the engine core, with heap allocations counted per iteration.
#include <benchmark/benchmark.h>

#include "bench/support/allocation_counter.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>

#include "engine/app/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/log/log.hpp"
#include "engine/routine/routine_scheduler.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/scene_manager.hpp"


namespace {

struct Spinner : ink::Behaviour {
  float angle = 0;
  void update() override { angle += ink::Engine::current().time().deltaTime(); }
};
// Serves two benchmarks: as a lateUpdate load here, and as the component in the generated scene,
// where reflect() lets the loader set frames by name.
struct Counter : ink::Behaviour {
  int frames = 0;
  void lateUpdate() override { ++frames; }
  template <class F>
  static void reflect(F& f) {
    f.field("frames", &Counter::frames);
  }
};

struct Waiter : ink::Behaviour {
  int resumed = 0;
  // phase fixes the kind of wait for a routine's whole life. With phases 0 to 999, 500 routines
  // wait for the next frame and 500 for zero seconds. The loop has no end of its own.
  ink::Routine loop(int phase) {
    while (true) {
      if (phase % 2)
        co_await ink::wait::nextFrame();
      else
        co_await ink::wait::seconds(0.0f);
      ++resumed;
    }
  }
};

// before must be read just ahead of the timed loop and this called right after it, since
// allocations made in between are counted too. For example, 10 allocations over 5 iterations
// report 2.
void reportAllocations(benchmark::State& state, long before) {
  state.counters["allocs/iter"] =
      benchmark::Counter(static_cast<double>(ink::bench::allocationCount() - before) / static_cast<double>(state.iterations()));
}

void BM_UpdateDispatch10kObjects(benchmark::State& state) {
  ink::log::setConsoleEnabled(false);
  ink::Engine engine;
  for (int i = 0; i < 10000; ++i) {
    ink::GameObject& o = ink::GameObject::create("o");
    o.addComponent<Spinner>();
    o.addComponent<Counter>();
  }
  // Runs a few frames ahead of the count, so that work done only in the first frames stays out of
  // the per-iteration figure.
  engine.runFrames(3);
  const long before = ink::bench::allocationCount();
  for (auto _ : state) engine.tick(1.0 / 60.0);
  reportAllocations(state, before);
}
BENCHMARK(BM_UpdateDispatch10kObjects)->Unit(benchmark::kMicrosecond);

void BM_Routines1k(benchmark::State& state) {
  ink::log::setConsoleEnabled(false);
  ink::Engine engine;
  auto& w = ink::GameObject::create("w").addComponent<Waiter>();
  // All the routines run on one Waiter and share its resumed counter.
  for (int i = 0; i < 1000; ++i) w.startRoutine(w.loop(i));
  engine.runFrames(3);
  const long before = ink::bench::allocationCount();
  for (auto _ : state) engine.tick(1.0 / 60.0);
  reportAllocations(state, before);
  // Written down from the number of routines started, not measured, so it must change together
  // with the loop bound above.
  state.counters["resumes/frame"] = 1000;
}
BENCHMARK(BM_Routines1k)->Unit(benchmark::kMicrosecond);

void BM_LoadScene2000Objects(benchmark::State& state) {
  ink::log::setConsoleEnabled(false);
  // The name must match the "type" written into the scene below, and it is registered before the
  // scene is loaded.
  ink::registerComponent<Counter>("Counter");
  const auto root = std::filesystem::temp_directory_path() / "inktide-bench-content";
  std::filesystem::create_directories(root / "Scenes");
  {
    // The enclosing block closes the stream, so the file is completely written before the engine
    // reads it.
    std::ofstream out(root / "Scenes" / "Big.scene");
    out << "{\"objects\": [";
    // 200 rooms with 9 props each make 200 + 200 * 9 = 2000 objects; only the 1800 props carry a
    // Counter.
    for (int i = 0; i < 200; ++i) {
      out << (i ? "," : "") << "{\"name\": \"Room" << i << "\", \"position\": [" << i << ", 0, 0], \"children\": [";
      for (int j = 0; j < 9; ++j)
        out << (j ? "," : "") << "{\"name\": \"Prop" << j << "\", \"rotation\": [0, " << j * 10
            << ", 0], \"components\": [{\"type\": \"Counter\", \"frames\": " << j << "}]}";
      out << "]}";
    }
    out << "]}";
  }
  ink::EngineConfig config;
  config.contentRoot = root;
  ink::Engine engine(config);
  for (auto _ : state) {
    // Only requests the scene, so the tick has to be inside the timed loop for the load to be
    // measured.
    engine.scenes().loadScene("Big");
    engine.tick(1.0 / 60.0);  // the switch happens at the end of this frame
  }
  // Read after the last switch, as a check that the scene really holds the number of objects in
  // the benchmark's name.
  state.counters["objects"] = static_cast<double>(engine.world().objectCount());
  std::filesystem::remove_all(root);
}
BENCHMARK(BM_LoadScene2000Objects)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
