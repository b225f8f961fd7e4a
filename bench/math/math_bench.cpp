// Per-call costs of the math helpers that run many times a frame.
#include <benchmark/benchmark.h>

#include "engine/math/animation_curve.hpp"
#include "engine/math/mathf.hpp"
#include "engine/math/random.hpp"

namespace {

void BM_RandomRange(benchmark::State& state) {
  // A fixed seed gives each run the same sequence of draws.
  ink::Random random(1);
  for (auto _ : state) benchmark::DoNotOptimize(random.range(-1.0f, 1.0f));
}
BENCHMARK(BM_RandomRange);

void BM_OnUnitSphere(benchmark::State& state) {
  ink::Random random(1);
  for (auto _ : state) benchmark::DoNotOptimize(random.onUnitSphere());
}
BENCHMARK(BM_OnUnitSphere);

void BM_PerlinNoise(benchmark::State& state) {
  float x = 0.0f;
  for (auto _ : state) benchmark::DoNotOptimize(ink::math::perlinNoise(x += 0.013f, 4.2f));
}
BENCHMARK(BM_PerlinNoise);

void BM_SmoothDampAngle(benchmark::State& state) {
  // Start and target lie 20 degrees apart across the 0/360 seam, 340 the other way. Both angle and
  // velocity carry over between calls, so later iterations continue the same motion.
  float angle = 350.0f, velocity = 0.0f;
  for (auto _ : state) {
    angle = ink::math::smoothDampAngle(angle, 10.0f, velocity, 0.2f, 1.0f / 60.0f);
    benchmark::DoNotOptimize(angle);
  }
}
BENCHMARK(BM_SmoothDampAngle);

void BM_EulerRoundTrip(benchmark::State& state) {
  glm::vec3 e(10, 20, 30);
  for (auto _ : state) {
    // Each result is the next input, so the calls form a chain and none can be moved out of the
    // loop.
    e = ink::quat::toEuler(ink::quat::euler(e));
    benchmark::DoNotOptimize(e);
  }
}
BENCHMARK(BM_EulerRoundTrip);

void BM_CurveEvaluate(benchmark::State& state) {
  std::vector<ink::Keyframe> keys;
  for (int i = 0; i < state.range(0); ++i) keys.push_back({static_cast<float>(i), static_cast<float>(i % 3), 0.5f, -0.5f});
  const ink::AnimationCurve curve(std::move(keys));
  float t = 0.0f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(curve.evaluate(t));
    // The wrap is checked after evaluating, so one sample per sweep may fall past the end. If the
    // duration is 3, t runs from 0 to 3.33 in ten samples, then restarts at 0.
    t = t > curve.duration() ? 0.0f : t + 0.37f;
  }
}
BENCHMARK(BM_CurveEvaluate)->Arg(4)->Arg(64);

}  // namespace
