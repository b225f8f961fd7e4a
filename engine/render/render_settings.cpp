/*
 * Computes how much of a surface shows through the fog at a given distance, and gives access to
 * the current engine's live settings.
 */
#include "engine/render/render_settings.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/render_service.hpp"

namespace ink {

float RenderSettings::fogVisibility(float d) const {
  if (!fog) return 1.0f;
  switch (fogMode) {
    case FogMode::Linear:
      // Start 100 and end 300 give 0.5 at distance 200. An end not beyond the start would make the
      // divisor zero or negative, so fog becomes a hard step at the end distance.
      return fogEndDistance > fogStartDistance
                 ? std::clamp((fogEndDistance - d) / (fogEndDistance - fogStartDistance), 0.0f, 1.0f)
                 : (d < fogEndDistance ? 1.0f : 0.0f);
    case FogMode::Exponential: return std::exp(-fogDensity * d);
    case FogMode::ExponentialSquared: return std::exp(-(fogDensity * d) * (fogDensity * d));
  }
  return 1.0f;
}

RenderSettings& renderSettings() { return RenderService::current().settings; }

}  // namespace ink
