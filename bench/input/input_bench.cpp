// Cost of sampling input once per frame (scripted devices, the touch rig, gamepad mapping) and of the queries a
// frame makes, with heap allocations counted per iteration: both must stay at zero.
#include <benchmark/benchmark.h>

#include "bench/support/allocation_counter.hpp"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>

#include "engine/app/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_module.hpp"
#include "engine/input/scripted_input.hpp"
#include "engine/log/log.hpp"


namespace {

using namespace ink;

struct Rig {
  Rig() {
    log::setConsoleEnabled(false);
    EngineConfig config;
    config.contentRoot = std::filesystem::path(INKTIDE_SOURCE_DIR) / "content";
    engine = std::make_unique<Engine>(config);
    installInputModule(*engine);
    input = &engine->service<Input>();
    input->setSource(script);
    auto& stick = GameObject::create("Joystick").addComponent<TouchStick>();
    stick.m_Center = {0.2f, 0.2f};
    auto& pad = GameObject::create("LookPad").addComponent<TouchLookPad>();
    pad.m_Center = {0.75f, 0.5f};
    pad.m_Size = {0.5f, 1.0f};
    GameObject::create("Interact").addComponent<TouchButton>().m_Key = std::string("e");
    script->connectGamepad(true).stick(GamepadAxis::LeftX, 0.7f).press("w").press("gamepad start");
    script->touchDown(0, {256, 144}).touchDown(1, {1000, 300}).axis("Vertical", 0.25f);
    script->screenSize({1280, 720});
  }
  ~Rig() { log::setConsoleEnabled(true); }
  // Fingers keep moving and the mouse keeps turning, so every path does its work each frame.
  void queueMotion(int n) {
    script->touchMove(0, {256.0f + float(n % 40), 144.0f}).touchMove(1, {1000.0f, 300.0f + float(n % 30)});
    script->mouseMove({3, -2});
  }
  void sample() {
    time.beginFrame(1.0 / 60.0);
    input->sample(time);
    time.endFrame();
  }
  void frame(int n) {
    queueMotion(n);
    sample();
  }
  std::unique_ptr<Engine> engine;
  std::shared_ptr<ScriptedInput> script = std::make_shared<ScriptedInput>();
  Input* input = nullptr;
  Time time;
};

void reportAllocations(benchmark::State& state, long before) {
  state.counters["allocs/iter"] =
      benchmark::Counter(static_cast<double>(ink::bench::allocationCount() - before) / static_cast<double>(state.iterations()));
}

void BM_SampleFrame(benchmark::State& state) {
  Rig rig;
  for (int i = 0; i < 200; ++i) rig.frame(i);  // buffers reach their working size
  // Only the sampling is counted: queuing the script's events stands in for a device's own event queue.
  long counted = 0;
  int n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    rig.queueMotion(n++);
    state.ResumeTiming();
    const long before = ink::bench::allocationCount();
    rig.sample();
    counted += ink::bench::allocationCount() - before;
  }
  state.counters["allocs/iter"] =
      benchmark::Counter(static_cast<double>(counted) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_SampleFrame);

void BM_FrameQueries(benchmark::State& state) {
  Rig rig;
  for (int i = 0; i < 10; ++i) rig.frame(i);
  const long before = ink::bench::allocationCount();
  float sum = 0;
  for (auto _ : state) {
    sum += rig.input->getAxis("Horizontal") + rig.input->getAxis("Vertical") + rig.input->getAxis("Mouse X") +
           rig.input->getAxis("Mouse Y");
    sum += float(rig.input->getKeyDown("e") + rig.input->getKeyDown("escape") + rig.input->getKey("left shift") +
                 rig.input->getKeyDown("space") + rig.input->getMouseButtonDown(0) + rig.input->anyKeyDown() +
                 rig.input->raw().getKeyDown("f1") + rig.input->getButtonDown("Jump"));
    benchmark::DoNotOptimize(sum);
  }
  reportAllocations(state, before);
}
BENCHMARK(BM_FrameQueries);

}  // namespace

BENCHMARK_MAIN();
