/*
 * Tells listeners how many particles are inside a trigger, and how many entered or left, by
 * comparing sorted id lists between steps. Each update turns trigger bodies into volumes, asks the
 * source which ids lie in them and queues the reports. Pairs not seen this step are then closed,
 * and only after that do callbacks run, on the trigger's object first and then on the system's.
 */
#include "engine/physics/internal/particle_tracker.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/physics/contact_listeners.hpp"
#include "engine/physics/internal/bullet_math.hpp"
#include "engine/physics/internal/world_impl.hpp"

namespace ink::physics {
namespace {

// How many of the sorted `a` are not in the sorted `b`.
int missingFrom(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  int n = 0;
  auto j = b.begin();
  for (uint32_t id : a) {
    // Both lists ascend, so each search resumes where the last one stopped. For a = {2, 5, 9} and
    // b = {5, 7}, 2 lands on 5 and counts, 5 is found, and 9 reaches the end and counts: 2
    // missing.
    j = std::lower_bound(j, b.end(), id);
    n += j == b.end() || *j != id;
  }
  return n;
}

void callListeners(GameObject& object, const ParticleTriggerReport& report, const Ref<Collider>& trigger,
                   const Ref<Behaviour>& system) {
  const auto& components = object.components();
  for (size_t i = 0; i < components.size() && trigger && system; ++i) {  // by index: callbacks may add components
    auto* b = dynamic_cast<Behaviour*>(components[i].get());
    if (auto* l = dynamic_cast<ParticleTriggerListener*>(b); l && b->isActiveAndEnabled()) l->onParticleTrigger(report);
  }
}

}  // namespace

bool particleVolumeOf(const Body& body, ParticleVolume& volume) {
  // The emptiness test must come before colliders[0]; update also relies on it when it takes the
  // same first collider.
  if (!body.trigger || !body.inWorld || body.colliders.empty() || !body.colliders[0]->reportsParticles()) return false;
  const btCollisionObject& object = *body.object;
  const btTransform& pose = object.getWorldTransform();
  volume.center = toGlm(pose.getOrigin());
  volume.rotation = toGlm(pose.getRotation());
  const btCollisionShape& shape = *object.getCollisionShape();
  switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
      volume.kind = ParticleVolume::Kind::Box;
      volume.halfExtents = toGlm(static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin());
      return true;
    case SPHERE_SHAPE_PROXYTYPE:
      volume.kind = ParticleVolume::Kind::Sphere;
      volume.radius = static_cast<const btSphereShape&>(shape).getRadius();
      return true;
    case CAPSULE_SHAPE_PROXYTYPE:
      volume.kind = ParticleVolume::Kind::Capsule;
      volume.radius = static_cast<const btCapsuleShape&>(shape).getRadius();
      volume.halfSegment = static_cast<const btCapsuleShape&>(shape).getHalfHeight();
      return true;
    default: {
      // Other shapes are replaced by their world-aligned bounds, so the rotation set above is
      // reset to identity. Bounds from (0, 0, 0) to (4, 2, 2) give center (2, 1, 1) and half
      // extents (2, 1, 1).
      btVector3 lo, hi;
      object.getCollisionShape()->getAabb(pose, lo, hi);
      volume.kind = ParticleVolume::Kind::Box;
      volume.center = toGlm((lo + hi) * 0.5f);
      volume.rotation = glm::quat(1, 0, 0, 0);
      volume.halfExtents = toGlm((hi - lo) * 0.5f);
      return true;
    }
  }
}

void ParticleTracker::update(WorldImpl& world, ParticleVolumeSource& source) {
  ++step_;
  std::vector<ParticleTriggerReport> reports;
  // Refs matching `reports` by index, made before the first callback, because the reports carry
  // raw pointers that a handler could outdate.
  std::vector<std::pair<Ref<Collider>, Ref<Behaviour>>> sides;
  ParticleVolume volume;
  for (size_t i = 0; i < world.bodies.size(); ++i)
    if (particleVolumeOf(*world.bodies[i], volume)) count(*world.bodies[i]->colliders[0], volume, source, reports);
  // Systems with nothing left inside a trigger still counting hear how many went; then they are forgotten.
  for (auto it = inside_.begin(); it != inside_.end();) {
    Inside& in = it->second;
    if (in.seen != step_) {
      if (in.trigger && in.system && in.trigger->isInWorld() && in.trigger->reportsParticles() && !in.ids.empty())
        reports.push_back({in.trigger.get(), in.system.get(), 0, 0, int(in.ids.size())});
      it = inside_.erase(it);
      continue;
    }
    ++it;
  }
  // Calls go out after all counting, so handlers may destroy or move anything.
  for (const ParticleTriggerReport& r : reports) sides.emplace_back(r.trigger, r.particleSystem);
  for (size_t i = 0; i < reports.size(); ++i) deliver(reports[i], sides[i].first, sides[i].second);
}

void ParticleTracker::count(Collider& trigger, const ParticleVolume& volume, ParticleVolumeSource& source,
                            std::vector<ParticleTriggerReport>& reports) {
  source.forEachInside(volume, [&](Behaviour& system, std::span<const uint32_t> ids) {
    std::vector<uint32_t> now(ids.begin(), ids.end());
    std::sort(now.begin(), now.end());
    now.erase(std::unique(now.begin(), now.end()), now.end());
    auto [it, added] = inside_.try_emplace({&trigger, &system});
    Inside& in = it->second;
    // Keys are raw addresses, which a new object can reuse. An empty Ref in a found entry means
    // the old pair is gone, so its ids are cleared and every particle counts as entered.
    if (added || !in.trigger || !in.system) {
      in.trigger = Ref<Collider>(&trigger);
      in.system = Ref<Behaviour>(&system);
      in.ids.clear();
    }
    // Must run before the new ids replace the old. With {1, 2, 3} stored and {2, 3, 4, 5} now, the
    // counts are 4 inside, 2 entered, 1 left.
    reports.push_back({&trigger, &system, int(now.size()), missingFrom(now, in.ids), missingFrom(in.ids, now)});
    in.ids = std::move(now);
    in.seen = step_;
  });
}

void ParticleTracker::deliver(const ParticleTriggerReport& report, const Ref<Collider>& trigger,
                              const Ref<Behaviour>& system) {
  if (!trigger || !system) return;
  GameObject& own = trigger->gameObject();
  GameObject& other = system->gameObject();
  callListeners(own, report, trigger, system);
  // An object holding both sides is called once. The Refs are tested again since the first
  // handlers may have destroyed either.
  if (&other != &own && trigger && system) callListeners(other, report, trigger, system);
}

}  // namespace ink::physics
