/*
 * Divides the display's pixel size by the scale of the root canvas above the given component.
 */
#include "game/menus/screen_units.hpp"

#include "engine/app/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/display/display.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_scaler.hpp"

glm::vec2 ScreenInCanvasUnits(const ink::Component& onCanvas) {
  const ink::Display& display = ink::Engine::current().service<ink::Display>();
  const glm::vec2 pixels(static_cast<float>(display.width()), static_cast<float>(display.height()));
  const auto* canvas = onCanvas.getComponentInParent<ink::ui::Canvas>();
  if (!canvas) return pixels;
  const ink::ui::Canvas& root = const_cast<ink::ui::Canvas*>(canvas)->rootCanvas();
  float scale = root.scaleFactor();
  // An enabled scaler is asked for its factor directly, so the result does not wait for a layout:
  // 1920x1080 pixels at factor 1.5 give 1280x720 units.
  if (const auto* scaler = root.getComponent<ink::ui::CanvasScaler>(); scaler && scaler->enabled())
    scale = scaler->factorFor(pixels);
  return scale > 0.0f ? pixels / scale : pixels;
}
