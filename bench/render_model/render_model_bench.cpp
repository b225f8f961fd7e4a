// Frame costs of the render model: visibility of many renderers for two cameras, and animators plus particle
// systems stepped together; heap allocations counted per iteration.
#include <benchmark/benchmark.h>

#include "bench/support/allocation_counter.hpp"

#include <cstdlib>
#include <new>

#include "engine/animation/animation_module.hpp"
#include "engine/animation/animation_service.hpp"
#include "engine/animation/animator.hpp"
#include "engine/app/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/log/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_service.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/render_module.hpp"
#include "engine/render/render_service.hpp"


namespace {

using namespace ink;

// The total is divided by the iteration count here, so the counter carries no averaging flag. Call
// it after the timed loop, with `before` taken just ahead of that loop; otherwise set-up
// allocations are charged to the iterations.
void reportAllocations(benchmark::State& state, long before) {
  state.counters["allocs/iter"] =
      benchmark::Counter(static_cast<double>(ink::bench::allocationCount() - before) / static_cast<double>(state.iterations()));
}

// The seed is fixed so that repeated runs start from the same random state. Both modules are
// installed before the engine is handed out, because the benchmarks fetch the render, particle and
// animation services from it straight away.
std::unique_ptr<Engine> makeEngine() {
  log::setConsoleEnabled(false);
  EngineConfig config;
  config.seeded = true;
  config.seed = 7;
  auto engine = std::make_unique<Engine>(config);
  installRenderModule(*engine);
  installAnimationModule(*engine);
  return engine;
}

// 5,000 cubes on a 100 x 50 grid around two cameras looking different ways; about half are in view of each.
// moving: 0 static, 1 every cube moves each frame, 2 the moves alone (no visibility), to tell the two costs apart.
void BM_Visibility5000Renderers2Cameras(benchmark::State& state) {
  auto engine = makeEngine();
  // Argument 0 gives still cubes and drawing, 1 gives both moving and drawing, and 2 gives moving
  // without drawing.
  const bool moving = state.range(0) != 0, draw = state.range(0) != 2;
  auto& render = engine->service<RenderService>();
  render.nullBackend()->setRecordNames(false);
  for (int i = 0; i < 2; ++i) {
    GameObject& cam = GameObject::create(i ? "Back" : "Front");
    cam.transform().setEulerAngles({0, i ? 180.0f : 30.0f, 0});
    cam.addComponent<Camera>().farClipPlane = 60.0f;
  }
  auto cube = Mesh::primitive(PrimitiveType::Cube);
  std::vector<Transform*> transforms;
  for (int i = 0; i < 5000; ++i) {
    GameObject& o = GameObject::create("Cube");
    // The remainder by 100 picks the column and the quotient the row, two units apart. Cube 4999
    // lands at x 99 - 50 = 49, y 1 - 3 = -2 and z 49 * 2 - 50 = 48.
    o.transform().setPosition({float(i % 100) - 50.0f, float(i % 7) - 3.0f, float(i / 100) * 2.0f - 50.0f});
    o.addComponent<MeshFilter>().mesh = cube;
    o.addComponent<MeshRenderer>();
    transforms.push_back(&o.transform());
  }
  // This frame must stay ahead of the loop: it keeps first-frame allocations out of the count, and
  // it fills lastViews(), which the loop reads even for argument 2, where no further frame is
  // rendered.
  render.renderFrame();
  size_t drawn = 0;
  float t = 0;
  const long before = ink::bench::allocationCount();
  for (auto _ : state) {
    if (moving) {
      t += 0.01f;
      for (Transform* tr : transforms) tr->setLocalPosition(tr->localPosition() + glm::vec3(0, t > 1 ? -0.01f : 0.01f, 0));
    }
    if (draw) render.renderFrame();
    // Sums the two cameras' lists, so a cube in view of both counts twice. For argument 2 the
    // figure stays that of the warm-up frame.
    drawn = render.lastViews()[0].renderers.size() + render.lastViews()[1].renderers.size();
    benchmark::DoNotOptimize(drawn);
  }
  reportAllocations(state, before);
  state.counters["drawn"] = double(drawn);
}
BENCHMARK(BM_Visibility5000Renderers2Cameras)->Arg(0)->Arg(1)->Arg(2)->ArgNames({"moving"})->Unit(benchmark::kMillisecond);

// A ten-state ring: each state hands over to the next at its exit time with a short cross-fade; one trigger jumps.
AssetPtr<AnimatorController> ringController() {
  auto controller = std::make_shared<AnimatorController>();
  controller->parameters.push_back({"Jump", ParameterType::Trigger});
  for (int s = 0; s < 10; ++s) {
    auto clip = std::make_shared<AnimationClip>();
    // Lengths run from 0.5 for state 0 to 0.95 for state 9, so the states don't share one period.
    // The curves below end at the clip's own length to match.
    clip->length = 0.5f + 0.05f * float(s);
    clip->loop = true;
    clip->curves.push_back({"", "", "localPosition.x", AnimationCurve::linear(0, 0, clip->length, 1)});
    // "Bone" must match the name of the child that the animator benchmark puts under each figure;
    // rename both together.
    clip->curves.push_back({"Bone", "", "localEulerAngles.y", AnimationCurve::linear(0, 0, clip->length, 90)});
    AnimatorState state{std::to_string(s), clip};
    StateTransition next;
    // The remainder closes the ring: state 9 hands over to state 0.
    next.to = (s + 1) % 10;
    next.hasExitTime = true;
    next.exitTime = 0.9f;
    next.duration = 0.1f;
    state.transitions.push_back(next);
    controller->states.push_back(std::move(state));
  }
  StateTransition jump;
  jump.to = 0;
  jump.conditions.push_back({0, ConditionMode::If, 0});
  // Held once on the controller rather than in each state's own transitions; it leads to state 0.
  controller->anyStateTransitions.push_back(jump);
  return controller;
}

void BM_50Animators200ParticleSystems(benchmark::State& state) {
  auto engine = makeEngine();
  auto controller = ringController();
  std::vector<Animator*> animators;
  for (int i = 0; i < 50; ++i) {
    GameObject& o = GameObject::create("Figure");
    GameObject::create("Bone").transform().setParent(&o.transform());
    auto& a = o.addComponent<Animator>();
    // All 50 animators share this one controller, so anything changed in it would reach each
    // figure.
    a.controller = controller;
    animators.push_back(&a);
  }
  for (int i = 0; i < 200; ++i) {
    GameObject& o = GameObject::create("Sparks");
    auto& ps = o.addComponent<ParticleSystem>();
    ps.startLifetime = {1.0f, 1.0f};
    // With a lifetime of one second, 100 particles a second level off at 100 live ones, which is
    // also the cap set below.
    ps.rateOverTime = 100.0f;
    ps.maxParticles = 100;
    ps.gravityModifier = 1.0f;
    // Shape repeats every three systems and simulation space every two, so the six pairings come
    // round evenly, 33 or 34 systems each.
    ps.shape = ParticleShape(i % 3);
    ps.simulationSpace = i % 2 ? SimulationSpace::World : SimulationSpace::Local;
  }
  auto& anim = engine->service<AnimationService>();
  auto& particles = engine->service<ParticleService>();
  // 90 steps of 1/60 s make 1.5 s, past the one-second lifetime, so particles are already expiring
  // and being replaced when timing starts.
  for (int f = 0; f < 90; ++f) {  // warm: every system holds its 100 live particles
    anim.step(1.0f / 60.0f);
    particles.step(1.0f / 60.0f);
  }
  long frame = 0;
  const long before = ink::bench::allocationCount();
  for (auto _ : state) {
    // 97 shares no factor with 50, so the triggers go round all the animators before one repeats:
    // frame 97 picks animator 47, frame 194 picks 44.
    if (++frame % 97 == 0) animators[frame % 50]->setTrigger("Jump");
    anim.step(1.0f / 60.0f);
    particles.step(1.0f / 60.0f);
  }
  reportAllocations(state, before);
  // Samples the first system only, as a check that the warm-up really filled it.
  state.counters["particles"] = double(particles.systems()[0]->particleCount());
}
BENCHMARK(BM_50Animators200ParticleSystems)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
