/*
 * Computes the pixels-per-unit factor that a root canvas divides the screen size by, so unusable
 * settings fall back to 1.
 */
#include "engine/ui/canvas_scaler.hpp"

#include <cmath>

#include "engine/math/mathf.hpp"
#include "engine/ui/ui_revision.hpp"

namespace ink::ui {

float CanvasScaler::factorFor(glm::vec2 screen) const {
  if (scaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0.0f ? scaleFactor : 1.0f;
  if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f)
    return 1.0f;
  // Against 800 by 600, a 1600 by 600 screen gives w = 1 and h = 0: matching width yields 2,
  // height 1, and a match of 0.5 yields 2^0.5, about 1.41.
  const float w = std::log2(screen.x / referenceResolution.x);
  const float h = std::log2(screen.y / referenceResolution.y);
  return std::exp2(math::lerp(w, h, matchWidthOrHeight));
}

void CanvasScaler::onEnable() { touchUi(); }
void CanvasScaler::onDisable() { touchUi(); }

}  // namespace ink::ui
