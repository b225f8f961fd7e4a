/*
 * Builds each tween from a getter, a setter, an end value and a duration, with the component as
 * the target. The lambdas capture a plain pointer that does not keep the component alive, so they
 * rely on the tween ending together with its target.
 */
#include "engine/ui/tweens/graphic_tweens.hpp"

#include "engine/tween/tweens.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"

namespace ink::tween {

Tween color(ui::Graphic& graphic, const glm::vec4& color, float duration) {
  ui::Graphic* g = &graphic;
  return to<glm::vec4>(
      graphic, [g] { return g->color(); }, [g](glm::vec4 c) { g->setColor(c); }, color, duration);
}

Tween fade(ui::Graphic& graphic, float alpha, float duration) {
  ui::Graphic* g = &graphic;
  return to<float>(
      graphic, [g] { return g->color().a; },
      [g](float a) {
        glm::vec4 c = g->color();
        c.a = a;
        g->setColor(c);
      },
      alpha, duration);
}

Tween fade(ui::CanvasGroup& group, float alpha, float duration) {
  ui::CanvasGroup* g = &group;
  return to<float>(
      group, [g] { return g->alpha(); }, [g](float a) { g->setAlpha(a); }, alpha, duration);
}

}  // namespace ink::tween
