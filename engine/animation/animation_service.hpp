#pragma once
// The enabled animators of an engine, evaluated together in the animation phase.
#include "engine/app/engine.hpp"
#include "engine/core/component_list.hpp"

namespace ink {

class Animator;

class AnimationService : public Service {
 public:
  static AnimationService& current() { return Engine::current().service<AnimationService>(); }
  void step(float dt);
  ComponentList<Animator> list;
};

}  // namespace ink
