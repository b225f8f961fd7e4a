#include "game/flow/ui_fade.hpp"

#include "engine/tween/tweens.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"

void UIFade::SetAlpha(ink::ui::Graphic& graphic, float alpha) {
  glm::vec4 c = graphic.color();
  c.a = alpha;
  graphic.setColor(c);
}

ink::Tween UIFade::To(ink::ui::Graphic& graphic, float alpha, float duration) {
  ink::ui::Graphic* g = &graphic;
  return ink::tween::to<float>(
      graphic, [g] { return g->color().a; }, [g](float a) { SetAlpha(*g, a); }, alpha, duration);
}

ink::Tween UIFade::To(ink::ui::CanvasGroup& group, float alpha, float duration) {
  ink::ui::CanvasGroup* g = &group;
  return ink::tween::to<float>(
      group, [g] { return g->alpha(); }, [g](float a) { g->setAlpha(a); }, alpha, duration);
}
