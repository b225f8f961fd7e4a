#pragma once
// The live particle systems of an engine, stepped once per frame after late update.
#include <functional>

#include "engine/app/engine.hpp"
#include "engine/render/bounds.hpp"
#include "engine/core/component_list.hpp"

namespace ink {

class ParticleSystem;

class ParticleService : public Service {
 public:
  static ParticleService& current() { return Engine::current().service<ParticleService>(); }
  const std::vector<ParticleSystem*>& systems() const { return list.items(); }
  void step(float dt);
  // Calls `report` for each live system with particles inside the world-space box, with how many (trigger volumes
  // use it to count what entered them).
  void forEachInside(const Bounds& box, const std::function<void(ParticleSystem&, int count)>& report) const;
  void forEachInsideSphere(const glm::vec3& center, float radius,
                           const std::function<void(ParticleSystem&, int count)>& report) const;
  ComponentList<ParticleSystem> list;
};

}  // namespace ink
