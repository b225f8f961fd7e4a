/*
 * Both functions leave the colour's other channels alone: Set rewrites the current colour with a
 * new alpha, and Fade tweens from the current alpha through Set.
 */
#include "game/flow/graphic_alpha.hpp"

#include "engine/tween/tweens.hpp"

namespace GraphicAlpha {

void Set(ink::ui::Graphic& graphic, float alpha) {
  glm::vec4 color = graphic.color();
  color.a = alpha;
  graphic.setColor(color);
}

ink::Tween Fade(ink::ui::Graphic& graphic, float alpha, float duration) {
  ink::ui::Graphic* target = &graphic;
  return ink::tween::to<float>(
      graphic, [target] { return target->color().a; }, [target](float a) { Set(*target, a); }, alpha, duration);
}

}  // namespace GraphicAlpha
