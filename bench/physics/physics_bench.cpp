// A chapter-sized scene: a 20,000-triangle static ground, 300 static boxes, 100 rigid bodies, 150 triggers and six
// character controllers. Measures one fixed step (controllers moving) and batches of 1,000 ray casts.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/app/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/math/random.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/physics_module.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/primitive_colliders.hpp"
#include "engine/physics/rigidbody.hpp"

namespace {

using namespace ink;

constexpr int kGrid = 100;       // 100 x 100 quads = 20,000 triangles
constexpr float kExtent = 100.0f;

// Shared by the ground mesh and the placing of the props, so both agree on the surface. Heights
// stay within 0.3 of zero.
float groundHeight(float x, float z) { return 0.3f * std::sin(x * 0.21f) * std::cos(z * 0.17f); }

// Builds the whole scene in its constructor and advances it with step(). The engine owns the
// objects; the vectors and the physics pointer only refer into it, so they are of no use once it
// is gone.
struct Chapter {
  std::unique_ptr<Engine> engine;
  std::vector<CharacterController*> walkers;
  std::vector<Rigidbody*> bodies;
  PhysicsWorld* physics = nullptr;

  Chapter() {
    EngineConfig config;
    config.seeded = true;
    // The layout draws from this one seeded stream, and the benchmarks go on drawing from it.
    // Adding or reordering a draw here changes everything placed after it.
    config.seed = 7;
    engine = std::make_unique<Engine>(config);
    installPhysicsModule(*engine);
    physics = &PhysicsWorld::current();
    Random& rng = engine->random();
    buildGround();
    // Keeps x and z within 45 of the centre, 5 m inside the edges of the ground, and leaves the
    // height to the caller.
    auto spot = [&] { return glm::vec3(rng.range(-45.0f, 45.0f), 0.0f, rng.range(-45.0f, 45.0f)); };
    for (int i = 0; i < 300; ++i) {
      GameObject& o = GameObject::create("Wall");
      const glm::vec3 p = spot();
      // Half the box's height of 2, so its base sits at zero, the middle of the ground's waves.
      // Without a Rigidbody it stays static.
      o.transform().setPosition(p + glm::vec3(0, 1.0f, 0));
      o.transform().setEulerAngles({0, rng.range(0.0f, 360.0f), 0});
      o.addComponent<BoxCollider>().setSize({rng.range(0.5f, 3.0f), 2.0f, rng.range(0.2f, 1.0f)});
    }
    for (int i = 0; i < 150; ++i) {
      GameObject& o = GameObject::create("Zone");
      o.transform().setPosition(spot() + glm::vec3(0, 1.0f, 0));
      auto& c = o.addComponent<BoxCollider>();
      c.setTrigger(true);
      c.setSize({3, 2, 3});
    }
    for (int i = 0; i < 100; ++i) {
      GameObject& o = GameObject::create("Prop");
      glm::vec3 p = spot();
      // Props start 1.5 to 4.5 m above the surface in four staggered heights, clear of the ground,
      // and have to fall before they can settle.
      p.y = groundHeight(p.x, p.z) + 1.5f + float(i % 4);
      o.transform().setPosition(p);
      o.addComponent<BoxCollider>().setSize(glm::vec3(0.5f));
      bodies.push_back(&o.addComponent<Rigidbody>());
    }
    for (int i = 0; i < 6; ++i) {
      GameObject& o = GameObject::create("Walker");
      o.transform().setPosition({-30.0f + 12.0f * i, 2.0f, 0});
      auto& cc = o.addComponent<CharacterController>();
      cc.setHeight(1.8f);
      cc.setRadius(0.35f);
      walkers.push_back(&cc);
    }
  }

  void buildGround() {
    std::vector<glm::vec3> vertices;
    std::vector<uint32_t> indices;
    const float cell = kExtent / kGrid;
    // The inclusive bounds give 101 x 101 vertices, one more per side than there are quads.
    for (int z = 0; z <= kGrid; ++z)
      for (int x = 0; x <= kGrid; ++x) {
        const float px = -kExtent / 2 + x * cell, pz = -kExtent / 2 + z * cell;
        vertices.push_back({px, groundHeight(px, pz), pz});
      }
    for (int z = 0; z < kGrid; ++z)
      for (int x = 0; x < kGrid; ++x) {
        // A vertex row holds kGrid + 1 entries. For x = 2, z = 1: a = 103, b = 104, c = 204, d =
        // 205. Both triangles are wound so that their right-hand normals point up.
        const uint32_t a = z * (kGrid + 1) + x, b = a + 1, c = a + kGrid + 1, d = c + 1;
        indices.insert(indices.end(), {a, c, b, b, c, d});
      }
    GameObject::create("Ground").addComponent<MeshCollider>().setMesh(std::move(vertices), std::move(indices));
  }

  int stepIndex = 0;
  void step() {
    const float t = 0.02f * float(++stepIndex);
    for (size_t i = 0; i < walkers.size(); ++i) {
      // Each walker follows a circle, one radian out of phase with the next. It covers 0.08 m a
      // step, or 4 m/s, and turns 0.7 radians a second, closing the circle in about 450 steps. The
      // downward 0.2 presses it to the ground.
      const float a = t * 0.7f + float(i);
      walkers[i]->move(glm::vec3(std::cos(a) * 0.08f, -0.2f, std::sin(a) * 0.08f));
    }
    physics->step(0.02f);
  }
};

// Bodies settled and asleep, as after loading a chapter.
void BM_FixedStepSettled(benchmark::State& state) {
  Chapter chapter;
  // Six simulated seconds for the props to fall and come to rest before timing starts; the
  // "asleep" counter shows how many of the 100 did.
  for (int i = 0; i < 300; ++i) chapter.step();
  for (auto _ : state) chapter.step();
  int asleep = 0;
  for (Rigidbody* rb : chapter.bodies) asleep += rb->isSleeping();
  state.counters["asleep"] = asleep;
}
BENCHMARK(BM_FixedStepSettled)->Unit(benchmark::kMicrosecond);

// Every body awake and moving (a worst case: the whole chapter knocked over at once).
void BM_FixedStepAllAwake(benchmark::State& state) {
  Chapter chapter;
  Random& rng = chapter.engine->random();
  for (auto _ : state) {
    state.PauseTiming();
    // Fresh velocities before every step keep bodies from slowing down and falling asleep; setting
    // them is left out of the timing.
    for (Rigidbody* rb : chapter.bodies)
      rb->setVelocity({rng.range(-2.0f, 2.0f), rng.range(0.0f, 3.0f), rng.range(-2.0f, 2.0f)});
    state.ResumeTiming();
    chapter.step();
  }
}
BENCHMARK(BM_FixedStepAllAwake)->Unit(benchmark::kMicrosecond);

// 1,000 rays from head height in random directions slanting down, of state.range(0) metres (interaction and
// ground checks are 2-3 m, sight lines up to 30 m).
void BM_ThousandRaycasts(benchmark::State& state) {
  const float length = float(state.range(0));
  Chapter chapter;
  for (int i = 0; i < 100; ++i) chapter.step();
  Random& rng = chapter.engine->random();
  // The rays are drawn before the loop, so random numbers cost no measured time and every
  // iteration casts the same set.
  std::vector<std::pair<glm::vec3, glm::vec3>> rays;
  for (int i = 0; i < 1000; ++i) {
    const glm::vec3 origin(rng.range(-45.0f, 45.0f), 1.6f, rng.range(-45.0f, 45.0f));
    glm::vec3 dir = rng.onUnitSphere();
    // Turns upward directions down and flattens them: (0.6, 0.8, 0) becomes (0.6, -0.24, 0), about
    // 22 degrees below the horizontal.
    dir.y = -std::abs(dir.y) * 0.3f;
    rays.emplace_back(origin, dir);
  }
  int hits = 0;
  for (auto _ : state) {
    // Starts over on each pass, so the counter reports hits out of 1,000.
    hits = 0;
    for (const auto& [o, d] : rays) hits += chapter.physics->raycast(o, d, length).has_value();
    benchmark::DoNotOptimize(hits);
  }
  state.counters["hits"] = hits;
}
BENCHMARK(BM_ThousandRaycasts)->Arg(3)->Arg(10)->Arg(30)->Unit(benchmark::kMicrosecond);

}  // namespace
