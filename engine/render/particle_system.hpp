#pragma once
// CPU particles: emission over time and in bursts from a cone, sphere or box, with start ranges, gravity, and local or
// world simulation. Each system draws from its own generator seeded from the engine's, so seeded runs repeat exactly.
// Settings beyond ParticleLimits (engine/render/particle_limits.hpp) are clamped, with one warning per system.
#include <random>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/component.hpp"
#include "engine/math/random.hpp"
#include "engine/render/bounds.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/field_codecs.hpp"

namespace ink {

enum class ParticleShape { Cone, Sphere, Box };
enum class SimulationSpace { Local, World };
enum class StopBehavior { StopEmitting, StopEmittingAndClear };
template <>
struct EnumNames<ParticleShape> {
  static constexpr std::pair<const char*, ParticleShape> values[] = {
      {"Cone", ParticleShape::Cone}, {"Sphere", ParticleShape::Sphere}, {"Box", ParticleShape::Box}};
};
template <>
struct EnumNames<SimulationSpace> {
  static constexpr std::pair<const char*, SimulationSpace> values[] = {{"Local", SimulationSpace::Local}, {"World", SimulationSpace::World}};
};

// A value picked uniformly between min and max for each new particle.
template <class T>
struct RangeOf {
  T min{};
  T max{};
  template <class F>
  static void reflect(F& f) {
    f.field("min", &RangeOf::min);
    f.field("max", &RangeOf::max);
  }
};
using FloatRange = RangeOf<float>;
using ColorRange = RangeOf<glm::vec4>;

struct ParticleBurst {
  float time = 0.0f;
  int count = 10;
  int cycles = 1;
  float interval = 0.01f;
  template <class F>
  static void reflect(F& f) {
    f.field("time", &ParticleBurst::time);
    f.field("count", &ParticleBurst::count);
    f.field("cycles", &ParticleBurst::cycles);
    f.field("interval", &ParticleBurst::interval);
  }
};

struct Particle {
  glm::vec3 position{0.0f};  // in the simulation space
  glm::vec3 velocity{0.0f};
  glm::vec4 color{1.0f};
  float size = 1.0f;
  float age = 0.0f;
  float lifetime = 1.0f;
  uint32_t id = 0;  // unique within its system for the particle's life: volumes tell arrivals from stayers by it
};

class ParticleSystem : public Behaviour {
 public:
  float duration = 5.0f;
  bool looping = true;
  bool playOnAwake = true;
  FloatRange startLifetime{5.0f, 5.0f};
  FloatRange startSpeed{5.0f, 5.0f};
  FloatRange startSize{1.0f, 1.0f};
  ColorRange startColor{glm::vec4(1.0f), glm::vec4(1.0f)};
  float gravityModifier = 0.0f;
  int maxParticles = 1000;
  float rateOverTime = 10.0f;
  std::vector<ParticleBurst> bursts;
  ParticleShape shape = ParticleShape::Cone;
  float angle = 25.0f;   // cone half-angle, degrees
  float radius = 1.0f;   // cone base and sphere radius
  glm::vec3 boxSize{1.0f};
  SimulationSpace simulationSpace = SimulationSpace::Local;
  uint32_t randomSeed = 0;  // 0: drawn from the engine's generator at the first emission
  AssetPtr<Material> material;  // how its billboards draw (tint, additive or alpha blended); none: white, blended

  template <class F>
  static void reflect(F& f);

  void play();
  void stop(StopBehavior behavior = StopBehavior::StopEmitting);
  void pause();
  void clear();
  void emit(int count);
  // Runs the simulation forward (the engine calls it each frame with the scaled delta).
  void simulate(float dt);

  // Playing: started and not stopped or paused (a finished non-looping system stops once its particles are gone).
  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  bool isEmitting() const { return playing_ && !paused_ && emitting_; }
  bool isAlive() const { return isEmitting() || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  float time() const { return time_; }
  const std::vector<Particle>& particles() const { return particles_; }
  glm::vec3 worldPosition(const Particle& p) const;

  // Live particles inside a world-space box or sphere (trigger volumes count what enters them).
  int countInside(const Bounds& box) const;
  int countInsideSphere(const glm::vec3& center, float radius) const;

  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void emitOne();
  void emitDue(float from, float to);
  void ensureSeeded();
  void enforceLimits();

  std::vector<Particle> particles_;
  std::mt19937 rng_;
  bool seeded_ = false;
  bool playing_ = false;
  bool paused_ = false;
  bool emitting_ = false;
  float time_ = 0.0f;           // within the current cycle
  float rateCarry_ = 0.0f;      // fractional particles owed by the rate
  uint32_t nextId_ = 0;
  int slot_ = -1;
  bool limitsReported_ = false;
};

template <class F>
void ParticleSystem::reflect(F& f) {
  f.field("duration", &ParticleSystem::duration);
  f.field("looping", &ParticleSystem::looping);
  f.field("playOnAwake", &ParticleSystem::playOnAwake);
  f.field("startLifetime", &ParticleSystem::startLifetime);
  f.field("startSpeed", &ParticleSystem::startSpeed);
  f.field("startSize", &ParticleSystem::startSize);
  f.field("startColor", &ParticleSystem::startColor);
  f.field("gravityModifier", &ParticleSystem::gravityModifier);
  f.field("maxParticles", &ParticleSystem::maxParticles);
  f.field("rateOverTime", &ParticleSystem::rateOverTime);
  f.field("bursts", &ParticleSystem::bursts);
  f.field("shape", &ParticleSystem::shape);
  f.field("angle", &ParticleSystem::angle);
  f.field("radius", &ParticleSystem::radius);
  f.field("boxSize", &ParticleSystem::boxSize);
  f.field("simulationSpace", &ParticleSystem::simulationSpace);
  f.field("randomSeed", &ParticleSystem::randomSeed);
  f.field("material", &ParticleSystem::material);
}

}  // namespace ink
