/*
 * Delivers a clip event by method name: each behaviour is offered to that name's invokers until
 * one accepts, and an unregistered name simply reaches nobody and returns 0.
 */
#include "engine/animation/animation_event.hpp"

#include "engine/core/game_object.hpp"

namespace ink {

AnimationMethods& AnimationMethods::instance() {
  static AnimationMethods methods;
  return methods;
}

int AnimationMethods::invoke(GameObject& object, const AnimationEvent& event) const {
  auto it = methods_.find(event.functionName);
  if (it == methods_.end()) return 0;
  int received = 0;
  for (Behaviour* b : object.getComponents<Behaviour>())
    for (const Invoker& invoker : it->second)
      if (invoker(*b, event)) {
        ++received;
        break;
      }
  return received;
}

}  // namespace ink
