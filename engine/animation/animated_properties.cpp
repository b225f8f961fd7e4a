/*
 * Keeps one shared table of float accessors under "Component.property" keys; adding a key again
 * replaces its accessors, and find returns null for a key that was not added.
 */
#include "engine/animation/animated_properties.hpp"

namespace ink {

AnimatedProperties& AnimatedProperties::instance() {
  static AnimatedProperties properties;
  return properties;
}

void AnimatedProperties::add(std::string component, std::string property, AnimatedProperty access) {
  byKey_[component + "." + property] = std::move(access);
}

const AnimatedProperty* AnimatedProperties::find(std::string_view component, std::string_view property) const {
  auto it = byKey_.find(std::string(component) + "." + std::string(property));
  return it == byKey_.end() ? nullptr : &it->second;
}

}  // namespace ink
