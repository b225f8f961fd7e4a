/*
 * Scores lights by how strongly they reach a bounding box and keeps the best kMaxPixelLights,
 * strongest first; lights scoring zero or less are dropped.
 */
#include "engine/render_gl/gl_light_choice.hpp"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/transform.hpp"
#include "engine/render/light.hpp"

namespace ink::gl {

float lightInfluence(const Light& light, const Bounds& box) {
  if (!light.isOn()) return 0.0f;
  const float brightness = light.intensity * glm::dot(glm::vec3(light.color), glm::vec3(0.2126f, 0.7152f, 0.0722f));
  if (light.lightType == LightType::Directional) return brightness;
  // A light inside the box clamps to its own position, so it is measured at distance zero.
  const glm::vec3 nearest = glm::clamp(light.transform().position(), box.min(), box.max());
  return brightness * light.attenuationAt(nearest);
}

LightChoice chooseLights(const std::vector<Light*>& lights, const Bounds& box) {
  LightChoice choice;
  std::array<float, kMaxPixelLights> best{};
  for (const Light* light : lights) {
    float score = lightInfluence(*light, box);
    if (score <= 0.0f) continue;
    // Insertion into the short sorted list.
    const Light* carried = light;
    // Scores 0.5, 0.9, 0.7 give [0.5], then [0.9, 0.5], then [0.9, 0.7]: the displaced 0.5 is
    // carried off the end. Ties keep the earlier light.
    for (int i = 0; i < kMaxPixelLights && carried; ++i) {
      if (i >= choice.count) {
        choice.lights[i] = carried;
        best[i] = score;
        ++choice.count;
        carried = nullptr;
      } else if (score > best[i]) {
        std::swap(best[i], score);
        std::swap(choice.lights[i], carried);
      }
    }
  }
  return choice;
}

}  // namespace ink::gl
