// Render particles counted by trigger volumes through the bridge: arrivals told from stayers by particle, in world
// space whatever the system's simulation space.
#include <gmock/gmock.h>

#include "engine/core/game_object.hpp"
#include "engine/physics/contact_listeners.hpp"
#include "engine/physics/particles/physics_particles.hpp"
#include "engine/physics/physics_module.hpp"
#include "engine/physics/primitive_colliders.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/render_module.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ink::test {
namespace {

struct Tally : Behaviour, ParticleTriggerListener {
  int reports = 0, entered = 0, exited = 0, inside = 0, stepsWithArrivals = 0;
  ParticleSystem* from = nullptr;
  void onParticleTrigger(const ParticleTriggerReport& r) override {
    ++reports;
    entered += r.entered;
    exited += r.exited;
    inside = r.inside;
    stepsWithArrivals += r.entered > 0;
    from = dynamic_cast<ParticleSystem*>(r.particleSystem);
  }
};

class PhysicsParticles : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    installPhysicsModule(*engine);
    installRenderModule(*engine);
    installPhysicsParticles(*engine);
  }
  static Tally& pool(const glm::vec3& at, const glm::vec3& size) {
    GameObject& o = GameObject::create("Pool");
    o.transform().setPosition(at);
    auto& c = o.addComponent<BoxCollider>();
    c.setSize(size);
    c.setTrigger(true);
    c.setReportsParticles(true);
    return o.addComponent<Tally>();
  }
  static ParticleSystem& emitter(const glm::vec3& at, SimulationSpace space) {
    GameObject& o = GameObject::create("Drips");
    o.transform().setPosition(at);
    auto& ps = o.addComponent<ParticleSystem>();
    ps.shape = ParticleShape::Sphere;
    ps.radius = 0.01f;
    ps.startSpeed = {0.0f, 0.0f};
    ps.simulationSpace = space;
    return ps;
  }
  void steps(int n) { frames(n, 0.02); }
};

TEST_F(PhysicsParticles, DripsFallingIntoAPoolAreCountedAsTheyArriveWhileOthersExpireInIt) {
  Tally& seen = pool({0, 0, 0}, {4, 2, 4});  // top at y = 1, bottom at -1
  ParticleSystem& drips = emitter({0, 3, 0}, SimulationSpace::World);
  drips.gravityModifier = 1.0f;
  drips.rateOverTime = 50.0f;
  drips.startLifetime = {0.8f, 0.8f};  // they reach the pool after about 0.64 s and expire in it at 0.8 s
  Tally& heard = drips.gameObject().addComponent<Tally>();
  steps(100);
  // Arrivals balance expiries once the stream is steady: only per-particle counting sees them.
  EXPECT_GT(seen.stepsWithArrivals, 60);
  EXPECT_NEAR(seen.entered, 68, 4);
  EXPECT_EQ(seen.entered - seen.exited, seen.inside);
  EXPECT_NEAR(seen.inside, 8, 2);
  EXPECT_EQ(seen.from, &drips);
  EXPECT_EQ(heard.entered, seen.entered);  // the system's own object hears the same
  EXPECT_EQ(heard.reports, seen.reports);
}

TEST_F(PhysicsParticles, ALocalSpaceSystemIsCountedWhereItsParticlesAreInTheWorld) {
  Tally& seen = pool({10, 0, 0}, {2, 2, 2});
  ParticleSystem& motes = emitter({0, 0, 0}, SimulationSpace::Local);
  motes.rateOverTime = 0.0f;
  motes.startLifetime = {10.0f, 10.0f};
  motes.emit(5);
  steps(2);
  EXPECT_EQ(seen.reports, 0);
  motes.transform().setPosition({10, 0, 0});  // carries its particles into the pool
  steps(2);
  EXPECT_EQ(seen.entered, 5);
  EXPECT_EQ(seen.inside, 5);
  motes.transform().setPosition({0, 0, 0});
  steps(1);
  EXPECT_EQ(seen.exited, 5);
}

}  // namespace
}  // namespace ink::test
