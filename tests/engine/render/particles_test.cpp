/*
 * Runs particle systems in fixed steps of 1/60 s and checks how many particles live, where they
 * are and how settings are limited. Systems start playing without a call to play(), so tests
 * adjust the settings before the first frame. Expected counts follow from rate, burst times and
 * lifetime, so changing the step or the defaults in makeSystem shifts them.
 */
#include <gtest/gtest.h>

#include "engine/render/particle_limits.hpp"
#include "engine/render/particle_system.hpp"
#include "tests/engine/render/render_fixture.hpp"

namespace ink::test {
namespace {

class Particles : public RenderTest {
 protected:
  // At 60 per second a system emits one particle a frame, and equal ends of the lifetime range
  // make each live exactly 1 s. Tests that need other values overwrite them before running a
  // frame.
  ParticleSystem& makeSystem(const std::string& name = "Sparks") {
    GameObject& o = GameObject::create(name);
    auto& ps = o.addComponent<ParticleSystem>();
    ps.startLifetime = {1.0f, 1.0f};
    ps.rateOverTime = 60.0f;
    return ps;
  }
};

TEST_F(Particles, RateAndBurstsEmitExactCountsAndParticlesDieAtTheirLifetime) {
  ParticleSystem& rate = makeSystem("Rate");
  rate.rateOverTime = 30.0f;
  ParticleSystem& burst = makeSystem("Burst");
  burst.rateOverTime = 0.0f;
  // Two cycles of 25 particles, 0.25 s apart: one at 0.5 s and one at 0.75 s.
  burst.bursts = {{0.5f, 25, 2, 0.25f}};
  frames(15);  // 0.25 s
  EXPECT_EQ(rate.particleCount(), 7);  // 7.5 owed: the half carries over
  EXPECT_EQ(burst.particleCount(), 0);
  frames(25);  // 0.667 s
  EXPECT_EQ(rate.particleCount(), 20);
  EXPECT_EQ(burst.particleCount(), 25);
  frames(10);  // 0.833 s: the second cycle at 0.75
  EXPECT_EQ(burst.particleCount(), 50);
  frames(50);  // 1.667 s: the first burst lived its second, the second one has not yet
  EXPECT_EQ(burst.particleCount(), 25);
  EXPECT_EQ(rate.particleCount(), 30);  // a second's worth: each lives 1 s
  // At 2 s the second burst, born at 0.75 s, has passed its end at 1.75 s, while the steady rate
  // keeps replacing what dies.
  frames(20);
  EXPECT_EQ(burst.particleCount(), 0);
  EXPECT_EQ(rate.particleCount(), 30);
}

// Settings a damaged scene file could hold would take gigabytes or hang the frame.
TEST_F(Particles, SettingsBeyondTheLimitsAreClampedWithOneWarning) {
  ParticleSystem& flood = makeSystem("Flood");
  flood.maxParticles = 2147483647;
  flood.rateOverTime = 1e9f;
  flood.startLifetime = {1e30f, 1e30f};
  flood.bursts = {{0.0f, 2000000000, 1000000, 0.0f}};
  ParticleSystem& flicker = makeSystem("Flicker");
  // A looping system this short would restart a huge number of times each frame; the floor of
  // 0.001 s leaves about 17 loops per 1/60 s.
  flicker.duration = 1e-30f;
  frames(3);
  EXPECT_EQ(flood.particleCount(), ParticleLimits::kMaxParticles);
  // The limit is written back into the component's own field, not just applied while emitting.
  EXPECT_EQ(flood.maxParticles, ParticleLimits::kMaxParticles);
  EXPECT_EQ(log.count("ParticleSystem on 'Flood' asks for more than a system may have: maxParticles 2147483647 "
                      "(allowed 0 to 100000), rateOverTime 1e+09 (allowed 0 to 100000), bursts[0].count 2000000000 "
                      "(allowed 0 to 100000), bursts[0].cycles 1000000 (allowed 0 to 1000); using the limits."),
            1);
  EXPECT_EQ(log.count("ParticleSystem on 'Flicker' asks for more than a system may have: duration 1e-30 (at least 0.001)"), 1);
  EXPECT_GT(flicker.particleCount(), 0);
  // One warning for each system although three frames ran, so the check does not report again
  // every frame.
  EXPECT_EQ(log.count(LogLevel::Warning), 2);
}

TEST_F(Particles, StopLetsLiveParticlesFinishAndClearRemovesThem) {
  ParticleSystem& ps = makeSystem();
  frames(30);
  const int alive = ps.particleCount();
  EXPECT_GT(alive, 25);
  ps.stop();
  EXPECT_FALSE(ps.isPlaying());
  EXPECT_FALSE(ps.isEmitting());
  // This is 0.75 s after the stop, so only particles born in the last quarter second before it
  // remain.
  frames(45);
  EXPECT_GT(ps.particleCount(), 0);
  EXPECT_LT(ps.particleCount(), alive);
  EXPECT_TRUE(ps.isAlive());
  // 61 frames after the stop, the youngest particle is past its 1 s life too.
  frames(16);
  EXPECT_EQ(ps.particleCount(), 0);
  ps.play();
  frames(10);
  EXPECT_TRUE(ps.isPlaying());
  ps.pause();
  const int paused = ps.particleCount();
  // Two seconds is twice the lifetime, so an unchanged count means ageing stops as well as
  // emission.
  frames(120);
  EXPECT_EQ(ps.particleCount(), paused);  // frozen
  ps.clear();
  EXPECT_EQ(ps.particleCount(), 0);
  ps.play();
  EXPECT_TRUE(ps.isPlaying());
  // This clears at once; no frame is needed before the count reads 0.
  ps.stop(StopBehavior::StopEmittingAndClear);
  EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(Particles, ANonLoopingSystemEmitsForItsDurationThenStops) {
  ParticleSystem& ps = makeSystem();
  ps.looping = false;
  ps.duration = 0.5f;
  // Half a second at 60 per second gives 30 particles, and after 60 frames the oldest has not yet
  // died.
  frames(60);
  EXPECT_FALSE(ps.isEmitting());
  EXPECT_TRUE(ps.isPlaying());  // still playing while particles live
  EXPECT_EQ(ps.particleCount(), 30);
  frames(31);
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_FALSE(ps.isPlaying());
}

TEST_F(Particles, AreDeterministicUnderTheEngineSeed) {
  auto run = [&] {
    // Seeding comes before the system is made, so anything it draws from the engine's generator
    // repeats in the next run.
    engine->random().seed(99);
    ParticleSystem& ps = makeSystem();
    ps.startSpeed = {1.0f, 4.0f};
    ps.startLifetime = {0.3f, 1.5f};
    ps.shape = ParticleShape::Sphere;
    frames(40);
    std::vector<float> out{float(ps.particleCount())};
    for (const Particle& p : ps.particles()) out.insert(out.end(), {p.position.x, p.position.y, p.lifetime});
    // The old system has to be gone before the next run, or it would draw from the same generator
    // and shift the numbers.
    destroy(ps.gameObject());
    frames(1);
    return out;
  };
  const auto first = run();
  EXPECT_EQ(first, run());
  // One count plus three floats a particle: more than 10 values means at least four particles, so
  // the match is not between empty runs.
  EXPECT_GT(first.size(), 10u);

  // A fixed seed repeats whatever the engine's generator did before.
  ParticleSystem& a = makeSystem("A");
  engine->random().next();
  ParticleSystem& b = makeSystem("B");
  a.randomSeed = b.randomSeed = 42;
  a.shape = b.shape = ParticleShape::Sphere;
  frames(10);
  ASSERT_EQ(a.particleCount(), b.particleCount());
  for (int i = 0; i < a.particleCount(); ++i) EXPECT_EQ(a.particles()[i].position, b.particles()[i].position);
}

TEST_F(Particles, ShapesGravityAndSpacesPlaceParticlesWhereExpected) {
  ParticleSystem& cone = makeSystem("Cone");
  cone.transform().setPosition({10, 0, 0});
  // No angle and no radius turn the cone into a line along +Z, so a particle at speed 2 sits at z
  // = 2 * age.
  cone.angle = 0.0f;
  cone.radius = 0.0f;
  cone.startSpeed = {2.0f, 2.0f};
  cone.simulationSpace = SimulationSpace::World;
  // One frame before the move puts a particle at x = 10; later ones start at x = -10.
  frames(1);
  cone.transform().setPosition({-10, 0, 0});  // world particles stay behind
  frames(29);
  for (const Particle& p : cone.particles()) {
    EXPECT_NEAR(p.position.y, 0.0f, 1e-4f);
    EXPECT_NEAR(p.position.z, 2.0f * p.age, 0.05f);
  }
  // This narrow box around x = 10 can hold only what was emitted before the move, now at a z of
  // about 1.
  EXPECT_GT(cone.countInside(Bounds{{10, 0, 0.5f}, {0.1f, 0.1f, 0.6f}}), 0);

  ParticleSystem& box = makeSystem("Box");
  box.transform().setPosition({0, 5, 0});
  box.shape = ParticleShape::Box;
  box.boxSize = {2, 2, 2};
  box.startSpeed = {0.0f, 0.0f};
  box.gravityModifier = 1.0f;
  // At 9.81 a half second fall is about 1.2, so a particle starting at the box's bottom, y = 4,
  // stays above the 2.5 where the bounds end.
  frames(30);
  const int all = box.particleCount();
  // Local particles follow the object, and fall under gravity.
  EXPECT_EQ(box.countInside(Bounds{{0, 5, 0}, {1, 2.5f, 1}}), all);
  EXPECT_EQ(box.countInsideSphere({0, 50, 0}, 1.0f), 0);
  // No frame runs before the next count, so local particles are placed by the object's current
  // transform when asked.
  box.transform().setPosition({0, 105, 0});
  EXPECT_EQ(box.countInside(Bounds{{0, 105, 0}, {1, 2.5f, 1}}), all);
}

}  // namespace
}  // namespace ink::test
