// Triggers that report particles, against a scripted particle source: counts, entries and exits each fixed step,
// to both sides, for each trigger shape.
#include <gmock/gmock.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/particle_volumes.hpp"
#include "tests/engine/physics/physics_fixture.hpp"

namespace ink::test {
namespace {

// Particles placed by the test: an id and a world position for each, per system.
class ScriptedParticles : public ParticleVolumeSource {
 public:
  struct Particle {
    Behaviour* system;
    uint32_t id;
    glm::vec3 position;
  };
  std::vector<Particle> particles;

  // Collects the distinct systems in order of first appearance, then makes one report per system
  // with the ids that lie in the volume. A system with nothing inside is not reported at all, so
  // the caller has to work out exits from ids that are missing. The id list lives only for the
  // duration of the report call.
  void forEachInside(const ParticleVolume& volume, const Report& report) override {
    std::vector<Behaviour*> systems;
    for (const Particle& p : particles)
      if (std::find(systems.begin(), systems.end(), p.system) == systems.end()) systems.push_back(p.system);
    for (Behaviour* system : systems) {
      std::vector<uint32_t> ids;
      for (const Particle& p : particles)
        if (p.system == system && volume.contains(p.position)) ids.push_back(p.id);
      if (!ids.empty()) report(*system, ids);
    }
  }
};

// Gives the scripted particles an owner with an object name, which is all the reports need from a
// system.
struct FakeSystem : Behaviour {};

// Writes "<own object>: <system object> inside/entered/exited" for each report.
struct ParticleLog : Behaviour, ParticleTriggerListener {
  // Must be set before the first report, which writes through it unchecked; the helpers below set
  // it as they add the log.
  std::vector<std::string>* out = nullptr;
  std::function<void(const ParticleTriggerReport&)> then;
  void onParticleTrigger(const ParticleTriggerReport& r) override {
    out->push_back(gameObject().name() + ": " + r.particleSystem->gameObject().name() + " " +
                   std::to_string(r.inside) + "/" + std::to_string(r.entered) + "/" + std::to_string(r.exited));
    // Runs after the line is written, so the report stays recorded even if the hook destroys this
    // object.
    if (then) then(r);
  }
};

class ParticleTriggers : public PhysicsTest {
 protected:
  // The engine owns the scripted source. The fixture keeps a plain pointer to the same object so
  // that tests can change its particles between steps.
  void SetUp() override {
    PhysicsTest::SetUp();
    source = &static_cast<ScriptedParticles&>(
        engine->addService(typeid(ParticleVolumeSource), std::make_unique<ScriptedParticles>()));
  }
  BoxCollider& reportingBox(const std::string& name, const glm::vec3& at, const glm::vec3& size) {
    BoxCollider& c = box(name, at, size, true);
    c.setReportsParticles(true);
    c.gameObject().addComponent<ParticleLog>().out = &events;
    return c;
  }
  FakeSystem& system(const std::string& name, bool listens = false) {
    GameObject& o = GameObject::create(name);
    if (listens) o.addComponent<ParticleLog>().out = &events;
    return o.addComponent<FakeSystem>();
  }
  // Steps once with exactly these particles alive; returns what was reported.
  std::vector<std::string> stepWith(std::vector<ScriptedParticles::Particle> alive) {
    // The list is replaced, not extended: a particle left out counts as expired. Clearing the
    // events first limits the result to this one step.
    source->particles = std::move(alive);
    events.clear();
    steps(1);
    return events;
  }

  ScriptedParticles* source = nullptr;
  std::vector<std::string> events;
};

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

TEST_F(ParticleTriggers, CountInsideEnteredAndExitedEachStepOnBothSides) {
  reportingBox("Pool", {0, 0, 0}, {2, 2, 2});
  FakeSystem& drips = system("Drips", true);
  // The pool reaches 1 m from the origin, so 0.5 is inside and 5 is well outside.
  const glm::vec3 in(0.5f, 0, 0), out(5, 0, 0);
  EXPECT_THAT(stepWith({{&drips, 1, in}, {&drips, 2, in}, {&drips, 3, out}}),
              ElementsAre("Pool: Drips 2/2/0", "Drips: Drips 2/2/0"));
  // 1 stays, 2 leaves, 3 comes in, 4 is born inside: a steady count still shows the traffic.
  EXPECT_THAT(stepWith({{&drips, 1, in}, {&drips, 2, out}, {&drips, 3, in}, {&drips, 4, in}}),
              ElementsAre("Pool: Drips 3/2/1", "Drips: Drips 3/2/1"));
  // All expire: one last report of what went, then silence.
  EXPECT_THAT(stepWith({}), ElementsAre("Pool: Drips 0/0/3", "Drips: Drips 0/0/3"));
  EXPECT_THAT(stepWith({}), IsEmpty());
}

TEST_F(ParticleTriggers, EachSystemAndEachTriggerIsCountedApart) {
  reportingBox("Left", {-2, 0, 0}, {2, 2, 2});
  reportingBox("Right", {2, 0, 0}, {2, 2, 2});
  box("Quiet", {0, 0, 4}, {2, 2, 2}, true);  // a trigger that did not ask for particle reports
  FakeSystem& ink = system("Ink");
  FakeSystem& dust = system("Dust");
  // Ink and Dust both use the ids 1 and 2, so particles must be told apart by system as well as by
  // id. Dust's second particle is inside Quiet, which reports nothing. The order between triggers
  // is left open.
  EXPECT_THAT(stepWith({{&ink, 1, {-2, 0, 0}}, {&ink, 2, {2, 0, 0}}, {&dust, 1, {2, 0.5f, 0}}, {&dust, 2, {0, 0, 4}}}),
              UnorderedElementsAre("Left: Ink 1/1/0", "Right: Ink 1/1/0", "Right: Dust 1/1/0"));
}

TEST_F(ParticleTriggers, VolumesFollowTheTriggersShapePoseAndScale) {
  FakeSystem& motes = system("Motes");
  struct Case {
    const char* what;
    glm::vec3 inside, outside;
  };
  // Each case puts one particle on either side of the surface and expects a single report with one
  // inside. That is why an earlier shape is switched off before the next one is tested.
  auto expectCounts = [&](const Case& c) {
    EXPECT_THAT(stepWith({{&motes, 1, c.inside}, {&motes, 2, c.outside}}), ElementsAre(::testing::EndsWith("1/1/0")))
        << c.what;
    // Empties the volume between cases. Otherwise id 1 would still count as inside and the next
    // case would read 1/0/0.
    stepWith({});
  };
  // A 4 x 1 x 1 box turned 90 degrees about y, and scaled twice along its own z: 2 wide in x, 4 along z.
  BoxCollider& turned = reportingBox("Turned", {10, 0, 0}, {4, 1, 1});
  turned.transform().setEulerAngles({0, 90, 0});
  turned.transform().setLocalScale({1, 1, 2});
  // After the turn the long side runs along z from -2 to 2, so 1.9 is inside. Unturned, the box
  // would reach only 1 m in z and miss it.
  expectCounts({"turned box, along its length", {10, 0, 1.9f}, {12.5f, 0, 0}});
  // The half width in x is 0.5 doubled by the scale, so 0.9 from the centre is inside; without the
  // scale it would not be.
  expectCounts({"turned box, across it", {10.9f, 0, 0}, {10, 0, 2.2f}});
  turned.gameObject().setActive(false);

  GameObject& ball = GameObject::create("Ball");
  ball.transform().setPosition({0, 5, 0});
  ball.transform().setLocalScale(glm::vec3(2.0f));
  auto& sphere = ball.addComponent<SphereCollider>();
  sphere.setRadius(0.5f);
  sphere.setTrigger(true);
  sphere.setReportsParticles(true);
  ball.addComponent<ParticleLog>().out = &events;
  // The radius is 0.5 * 2 = 1. Offsets of 0.7 in x and y lie 0.99 from the centre, offsets of 0.8
  // lie 1.13 away.
  expectCounts({"scaled sphere", {0.7f, 5.7f, 0}, {0.8f, 5.8f, 0}});
  ball.setActive(false);

  GameObject& post = GameObject::create("Post");
  post.transform().setPosition({0, 0, -10});
  auto& capsule = post.addComponent<CapsuleCollider>();
  capsule.setRadius(0.5f);
  capsule.setHeight(3.0f);
  capsule.setTrigger(true);
  capsule.setReportsParticles(true);
  post.addComponent<ParticleLog>().out = &events;
  // The upper cap is centred 1 m above the middle (1.5 - 0.5). The first point is 0.45 from that
  // centre. The second is about 0.69 away and outside, though a box around the capsule would
  // contain it.
  expectCounts({"capsule, near a cap", {0, 1.45f, -10}, {0.4f, 1.4f, -9.6f}});
  expectCounts({"capsule, by its side", {0.45f, 0, -10}, {0.55f, 0, -10}});
}

TEST_F(ParticleTriggers, SolidsAndDisabledTriggersReportNothing) {
  BoxCollider& solid = box("Solid", {0, 0, 0}, {2, 2, 2});
  // Asking for particle reports has no effect on a collider that is not a trigger.
  solid.setReportsParticles(true);
  solid.gameObject().addComponent<ParticleLog>().out = &events;
  BoxCollider& off = reportingBox("Off", {5, 0, 0}, {2, 2, 2});
  off.setEnabled(false);
  FakeSystem& motes = system("Motes");
  EXPECT_THAT(stepWith({{&motes, 1, {0, 0, 0}}, {&motes, 2, {5, 0, 0}}}), IsEmpty());
  // Turned back on, what is inside has just entered.
  off.setEnabled(true);
  EXPECT_THAT(stepWith({{&motes, 1, {0, 0, 0}}, {&motes, 2, {5, 0, 0}}}), ElementsAre("Off: Motes 1/1/0"));
}

TEST_F(ParticleTriggers, AHandlerMayDisableOrDestroyEitherSide) {
  BoxCollider& pool = reportingBox("Pool", {0, 0, 0}, {2, 2, 2});
  FakeSystem& drips = system("Drips", true);
  // The pool's listener is called before the system's, so switching the system off here must also
  // cancel the report that Drips was about to get.
  pool.gameObject().getComponent<ParticleLog>()->then = [&](const ParticleTriggerReport&) {
    drips.gameObject().setActive(false);
    destroy(pool.gameObject());
  };
  EXPECT_THAT(stepWith({{&drips, 1, {0, 0, 0}}}), ElementsAre("Pool: Drips 1/1/0"));
  // The source still offers the particle, but the pool is gone and neither side reports. Drips was
  // only deactivated, so its pointer is still valid here.
  EXPECT_THAT(stepWith({{&drips, 1, {0, 0, 0}}}), IsEmpty());
}

}  // namespace
}  // namespace ink::test
