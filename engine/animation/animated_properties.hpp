#pragma once
// Float fields of components that clips may animate, by component type name and property name
// ({"component": "Lantern", "property": "m_Glow"}). Transform curves need no registration.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/component.hpp"

namespace ink {

struct AnimatedProperty {
  std::function<float(const Component&)> get;
  std::function<void(Component&, float)> set;
};

class AnimatedProperties {
 public:
  static AnimatedProperties& instance();
  void add(std::string component, std::string property, AnimatedProperty access);
  const AnimatedProperty* find(std::string_view component, std::string_view property) const;

 private:
  std::unordered_map<std::string, AnimatedProperty> byKey_;  // "Component.property"
};

template <class T>
void registerAnimatedProperty(std::string component, std::string property, float T::*member) {
  AnimatedProperties::instance().add(std::move(component), std::move(property),
      {[member](const Component& c) { return static_cast<const T&>(c).*member; },
       [member](Component& c, float v) { static_cast<T&>(c).*member = v; }});
}

}  // namespace ink
