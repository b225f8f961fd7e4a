#pragma once
// The live particle systems of an engine, stepped once per frame after late update.
#include "engine/app/engine.hpp"
#include "engine/core/component_list.hpp"

namespace ink {

class ParticleSystem;

class ParticleService : public Service {
 public:
  static ParticleService& current() { return Engine::current().service<ParticleService>(); }
  const std::vector<ParticleSystem*>& systems() const { return list.items(); }
  void step(float dt);
  ComponentList<ParticleSystem> list;
};

}  // namespace ink
