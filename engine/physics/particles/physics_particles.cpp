#include "engine/physics/particles/physics_particles.hpp"

#include <vector>

#include "engine/physics/particle_volumes.hpp"
#include "engine/render/particle_service.hpp"
#include "engine/render/particle_system.hpp"

namespace ink {
namespace {

class RenderParticles : public ParticleVolumeSource {
 public:
  explicit RenderParticles(Engine& engine) : engine_(engine) {}

  void forEachInside(const ParticleVolume& volume, const Report& report) override {
    const ParticleService* service = engine_.findService<ParticleService>();
    if (!service) return;
    // The service's count finds the systems with particles about the volume; only those are read one by one.
    auto collect = [&](ParticleSystem& system, int) {
      ids_.clear();
      for (const Particle& p : system.particles())
        if (volume.contains(system.worldPosition(p))) ids_.push_back(p.id);
      if (!ids_.empty()) report(system, ids_);
    };
    if (volume.kind == ParticleVolume::Kind::Sphere)
      service->forEachInsideSphere(volume.center, volume.radius, collect);
    else
      service->forEachInside(Bounds::fromMinMax(volume.boundsMin(), volume.boundsMax()), collect);
  }

 private:
  Engine& engine_;
  std::vector<uint32_t> ids_;  // reused: a step must not allocate for every trigger
};

}  // namespace

void installPhysicsParticles(Engine& engine) {
  if (!engine.findService<ParticleVolumeSource>())
    engine.addService(typeid(ParticleVolumeSource), std::make_unique<RenderParticles>(engine));
}

}  // namespace ink
