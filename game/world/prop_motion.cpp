/*
 * Builds endless tweens from the engine's tween calls, with list versions that skip unset nodes.
 * Spin and StopAll kill by target, so they end a pulse on the node as well as a spin. Pulse only
 * shapes the tween it is given and kills nothing.
 */
#include "game/world/prop_motion.hpp"

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/log/log.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"

namespace PropMotion {

ink::Tween Spin(ink::Transform& node, const glm::vec3& degrees, float seconds) {
  ink::tween::killTarget(node);
  // With 360 degrees each restart begins at the pose the last turn ended in, so the linear motion
  // shows no seam.
  return ink::tween::rotateBy(node, degrees, seconds)
      .setEase(ink::Ease::Linear)
      .setLoops(ink::kInfiniteLoops, ink::LoopType::Restart);
}

void SpinAll(const Nodes& nodes, const glm::vec3& degrees, float seconds) {
  for (const auto& node : nodes)
    if (node) Spin(*node, degrees, seconds);
}

ink::Tween Pulse(ink::Tween tween) {
  return tween.setEase(ink::Ease::InOutQuad).setLoops(ink::kInfiniteLoops, ink::LoopType::Yoyo);
}

void StopAll(const Nodes& nodes) {
  for (const auto& node : nodes)
    if (node) ink::tween::killTarget(*node);
}

bool Require(bool present, const ink::Component& owner, std::string_view field) {
  if (!present)
    ink::log::warning(owner.type().name() + " on '" + owner.gameObject().name() + "' has no " + std::string(field) +
                      "; it does without");
  return present;
}

}  // namespace PropMotion
