/*
 * Simulates particles on the CPU and counts those inside boxes or spheres. ParticleService::step
 * calls simulate on each listed system, which ages and moves the live particles first and then
 * emits new ones through emitDue, emit and emitOne. Playing, emitting and paused are separate
 * flags: emission can end while the system still plays out its remaining particles. Positions are
 * stored in the simulation space, so readers needing world coordinates go through worldPosition.
 */
#include "engine/render/particle_system.hpp"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/app/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/log/log.hpp"
#include "engine/math/mathf.hpp"
#include "engine/render/particle_limits.hpp"
#include "engine/render/particle_service.hpp"

namespace ink {
namespace {

constexpr glm::vec3 kGravity{0.0f, -9.81f, 0.0f};

float unit(std::mt19937& rng) { return Random::unitFromBits(rng()); }
float pick(std::mt19937& rng, const FloatRange& r) { return r.min + (r.max - r.min) * unit(rng); }
// Draws points in the square until one falls in the disc, which keeps the spread even over the
// area. The number of generator draws therefore varies per call.
glm::vec2 inDisc(std::mt19937& rng) {
  for (;;) {
    const glm::vec2 p(unit(rng) * 2.0f - 1.0f, unit(rng) * 2.0f - 1.0f);
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}
glm::vec3 inBall(std::mt19937& rng) {
  for (;;) {
    const glm::vec3 p(unit(rng) * 2.0f - 1.0f, unit(rng) * 2.0f - 1.0f, unit(rng) * 2.0f - 1.0f);
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

}  // namespace

void ParticleSystem::awake() {
  enforceLimits();
  if (playOnAwake) play();
}

void ParticleSystem::enforceLimits() {
  const std::string changes = clampToLimits(*this);
  // Clamping happens on every call, but the warning is logged once, so code that keeps setting a
  // large value does not flood the log.
  if (changes.empty() || limitsReported_) return;
  limitsReported_ = true;
  log::warning("ParticleSystem on '" + gameObject().name() + "' asks for more than a system may have: " + changes +
               "; using the limits.");
}
void ParticleSystem::onEnable() { ParticleService::current().list.add(this, slot_); }
void ParticleSystem::onDisable() { ParticleService::current().list.remove(slot_); }

// Seeding waits for the first emission and happens once; changing randomSeed after that has no
// effect on this system.
void ParticleSystem::ensureSeeded() {
  if (seeded_) return;
  rng_.seed(randomSeed ? randomSeed : Engine::current().random().next());
  seeded_ = true;
}

void ParticleSystem::play() {
  // Resuming keeps the cycle time and the owed fraction, whereas a fresh start resets both.
  // Calling play while a finished system still has live particles does nothing, because playing_
  // stays true until they are gone.
  if (paused_) {
    paused_ = false;
    return;
  }
  if (playing_) return;
  playing_ = emitting_ = true;
  time_ = 0.0f;
  rateCarry_ = 0.0f;
}

void ParticleSystem::stop(StopBehavior behavior) {
  // Particles left alive still move and age, because simulate returns early for a pause but not
  // for a stop.
  playing_ = emitting_ = paused_ = false;
  if (behavior == StopBehavior::StopEmittingAndClear) particles_.clear();
}

void ParticleSystem::pause() {
  if (playing_) paused_ = true;
}

void ParticleSystem::clear() { particles_.clear(); }

// Works without play. Requests beyond maxParticles are dropped rather than queued, and a count of
// zero or less emits nothing.
void ParticleSystem::emit(int count) {
  ensureSeeded();
  for (int i = 0; i < count && particleCount() < maxParticles; ++i) emitOne();
}

void ParticleSystem::emitOne() {
  glm::vec3 pos(0.0f), dir(0.0f, 0.0f, 1.0f);
  switch (shape) {
    case ParticleShape::Cone: {
      const glm::vec2 d = inDisc(rng_);
      // The clamp keeps the tangent finite, as it grows without bound towards 90 degrees. At angle
      // 25 the spread is about 0.466: a particle at the rim leans out 25 degrees, while one at the
      // centre goes straight along Z.
      const float spread = std::tan(std::clamp(angle, 0.0f, 89.0f) * math::kDeg2Rad);
      pos = glm::vec3(d * radius, 0.0f);
      dir = glm::normalize(glm::vec3(d * spread, 1.0f));
      break;
    }
    case ParticleShape::Sphere: {
      const glm::vec3 b = inBall(rng_);
      pos = b * radius;
      const float len = glm::length(b);
      // A point almost at the centre has no usable direction, and dividing by its length could
      // give NaN, so it goes up instead.
      dir = len > 1e-6f ? b / len : glm::vec3(0, 1, 0);
      break;
    }
    case ParticleShape::Box:
      pos = (glm::vec3(unit(rng_), unit(rng_), unit(rng_)) - 0.5f) * boxSize;
      break;
  }
  Particle p;
  p.id = nextId_++;
  // The floor stays above the 1e-5 slack that simulate subtracts when it tests for expiry.
  p.lifetime = std::max(pick(rng_, startLifetime), 1e-4f);
  const float speed = pick(rng_, startSpeed);
  p.size = pick(rng_, startSize);
  p.color = math::lerp(startColor.min, startColor.max, unit(rng_));
  // World-space particles take the object's transform once, at birth, and no longer follow it
  // afterwards.
  if (simulationSpace == SimulationSpace::World) {
    pos = transform().transformPoint(pos);
    dir = transform().transformDirection(dir);
  }
  p.position = pos;
  p.velocity = dir * speed;
  particles_.push_back(p);
}

// Emits what falls due in the half-open span from `from` up to but not including `to`. Adjoining
// spans thus fire a burst on their shared edge once, not twice.
void ParticleSystem::emitDue(float from, float to) {
  rateCarry_ += rateOverTime * (to - from);
  // Frame deltas summed in floats fall just short of whole counts; more than can be alive is never owed.
  int64_t due = static_cast<int64_t>(std::clamp(double(rateCarry_) + 1e-4, 0.0, double(ParticleLimits::kMaxParticles)));
  // At rate 10 and steps of 0.25 s, the first step owes 2.5, emits 2 and carries 0.5; the next
  // owes 3 and emits 3. The carry can dip just below zero because of the slack above, and the
  // clamp discards any large backlog.
  rateCarry_ = std::clamp(rateCarry_ - float(due), -1.0f, 1.0f);
  for (const ParticleBurst& b : bursts)
    for (int c = 0; c < std::max(b.cycles, 1); ++c) {
      // With time 1, cycles 3 and interval 0.5 the burst fires at 1, 1.5 and 2 seconds. A cycles
      // value of 0 still fires once.
      const float at = b.time + float(c) * b.interval;
      if (at >= from && at < to) due += b.count;
    }
  emit(static_cast<int>(std::min<int64_t>(due, ParticleLimits::kMaxParticles)));
}

void ParticleSystem::simulate(float dt) {
  if (paused_ || dt <= 0.0f) return;
  enforceLimits();  // settings may have changed from code since the last step
  glm::vec3 gravity = kGravity * gravityModifier;
  // Local particles are turned by the transform when read, so gravity is turned the opposite way
  // to keep pulling down in the world.
  if (simulationSpace == SimulationSpace::Local && gravityModifier != 0.0f)
    gravity = transform().inverseTransformDirection(gravity);
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime - 1e-5f) {  // summed frame deltas land a hair short of whole lifetimes
      // The last particle fills the gap, so removal is cheap but order is not kept. The index
      // stays put because the moved particle has not been stepped yet.
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    ++i;
  }
  // Emission follows the movement loop, so new particles keep age zero and their start position
  // until the next step.
  if (isEmitting()) {
    float left = dt;
    for (int cycles = 0; left > 0.0f && emitting_ && cycles < ParticleLimits::kMaxCyclesPerStep; ++cycles) {
      // Splits the step at cycle ends. With duration 1, time 0.75 and dt 0.5, a looping system
      // emits for 0.75 to 1, wraps, then emits for 0 to 0.25. Time left after the cycle cap is
      // dropped.
      const float step = std::min(left, duration - time_);
      emitDue(time_, time_ + step);
      time_ += step;
      left -= step;
      if (time_ >= duration) {
        if (looping) time_ = 0.0f;
        else emitting_ = false;
      }
      // A zero duration makes the step zero, so `left` would never shrink.
      if (duration <= 0.0f) break;
    }
  }
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

glm::vec3 ParticleSystem::worldPosition(const Particle& p) const {
  return simulationSpace == SimulationSpace::World ? p.position : transform().transformPoint(p.position);
}

int ParticleSystem::countInside(const Bounds& box) const {
  return static_cast<int>(std::count_if(particles_.begin(), particles_.end(),
                                        [&](const Particle& p) { return box.contains(worldPosition(p)); }));
}

int ParticleSystem::countInsideSphere(const glm::vec3& center, float r) const {
  return static_cast<int>(std::count_if(particles_.begin(), particles_.end(), [&](const Particle& p) {
    const glm::vec3 d = worldPosition(p) - center;
    // Comparing squares avoids a square root; a particle exactly on the surface counts as inside.
    return glm::dot(d, d) <= r * r;
  }));
}

void ParticleService::forEachInside(const Bounds& box, const std::function<void(ParticleSystem&, int)>& report) const {
  for (ParticleSystem* ps : list.items())
    if (ps->particleCount() > 0)
      if (int n = ps->countInside(box); n > 0) report(*ps, n);
}

void ParticleService::forEachInsideSphere(const glm::vec3& center, float radius,
                                          const std::function<void(ParticleSystem&, int)>& report) const {
  for (ParticleSystem* ps : list.items())
    if (ps->particleCount() > 0)
      if (int n = ps->countInsideSphere(center, radius); n > 0) report(*ps, n);
}

void ParticleService::step(float dt) {
  for (size_t i = 0; i < list.items().size(); ++i) list.items()[i]->simulate(dt);
}

}  // namespace ink
