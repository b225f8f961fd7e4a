#pragma once
// The endless motions of the studio's machinery and props: wheels, reels and gears that turn, bodies that pulse.
// Every tween here is owned by the node it moves, so ink::tween::killTarget(node) stops it.
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/object.hpp"
#include "engine/tween/tween.hpp"

namespace ink {
class Component;
class Transform;
}  // namespace ink

namespace PropMotion {

using Nodes = std::vector<ink::Ref<ink::Transform>>;

// Turns the node by `degrees` about its own local axes every `seconds`, linearly, restarting each turn, for ever.
// The node's running tweens stop first, so spinning a spinning node never doubles its speed.
ink::Tween Spin(ink::Transform& node, const glm::vec3& degrees, float seconds);
void SpinAll(const Nodes& nodes, const glm::vec3& degrees, float seconds);
// `tween` there and back for ever, in-out-quad: the pulse of a running machine.
ink::Tween Pulse(ink::Tween tween);
// Stops the running tweens of every node that is set.
void StopAll(const Nodes& nodes);

// Whether a scene reference is set; a warning naming the owner and the field when it is not.
bool Require(bool present, const ink::Component& owner, std::string_view field);
template <class T>
bool Require(const ink::Ref<T>& ref, const ink::Component& owner, std::string_view field) {
  return Require(static_cast<bool>(ref), owner, field);
}
// Whether every entry of a list is set; one warning for the list otherwise (the set entries still work).
template <class T>
bool RequireAll(const std::vector<ink::Ref<T>>& list, const ink::Component& owner, std::string_view field) {
  for (const auto& entry : list)
    if (!entry) return Require(false, owner, field);
  return true;
}

}  // namespace PropMotion
