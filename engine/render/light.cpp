/*
 * Computes how a light fades with distance and cone, and keeps enabled lights in the render
 * service's list.
 */
#include "engine/render/light.hpp"

#include <glm/geometric.hpp>

#include "engine/core/game_object.hpp"
#include "engine/render/render_service.hpp"

namespace ink {

float Light::attenuationAt(const glm::vec3& point) const {
  if (lightType == LightType::Directional) return 1.0f;
  const glm::vec3 toPoint = point - transform().position();
  const float d = glm::length(toPoint);
  if (d >= range) return 0.0f;
  if (lightType == LightType::Spot && d > 0.0f) {
    const float cosHalf = std::cos(glm::radians(spotAngle * 0.5f));
    if (glm::dot(toPoint / d, transform().forward()) < cosHalf) return 0.0f;
  }
  // At half the range x is 0.5, giving 1 / 7.25 * 0.5, about 0.07. A range of 0 has already
  // returned above, so this never divides by zero.
  const float x = d / range;
  return 1.0f / (1.0f + 25.0f * x * x) * (1.0f - x);
}

void Light::onEnable() { RenderService::current().lightList().add(this, slot_); }
void Light::onDisable() { RenderService::current().lightList().remove(slot_); }

}  // namespace ink
