/*
 * Changes only the alpha of a UI piece: SetAlpha at once, keeping the other colour channels, and
 * To over time, returning the tween for further chaining.
 */
#include "game/flow/ui_fade.hpp"

#include "engine/ui/graphic.hpp"
#include "engine/ui/tweens/graphic_tweens.hpp"

void UIFade::SetAlpha(ink::ui::Graphic& graphic, float alpha) {
  glm::vec4 c = graphic.color();
  c.a = alpha;
  graphic.setColor(c);
}

ink::Tween UIFade::To(ink::ui::Graphic& graphic, float alpha, float duration) {
  return ink::tween::fade(graphic, alpha, duration);
}

ink::Tween UIFade::To(ink::ui::CanvasGroup& group, float alpha, float duration) {
  return ink::tween::fade(group, alpha, duration);
}
