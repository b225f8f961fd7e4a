/*
 * Turns a layout property into a tween by passing its getter and setter to the generic tween
 * builder, with the component as the target. The captured pointers do not own the component.
 */
#include "engine/ui/tweens/layout_tweens.hpp"

#include "engine/tween/tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"

namespace ink::tween {

Tween anchorPos(ui::RectTransform& rect, const glm::vec2& anchoredPosition, float duration) {
  ui::RectTransform* r = &rect;
  return to<glm::vec2>(
      rect, [r] { return r->anchoredPosition(); }, [r](glm::vec2 p) { r->setAnchoredPosition(p); }, anchoredPosition,
      duration);
}

Tween anchorPosY(ui::RectTransform& rect, float y, float duration) {
  ui::RectTransform* r = &rect;
  // The setter takes both coordinates, so each step reads the current x and writes it back beside
  // the new y.
  return to<float>(
      rect, [r] { return r->anchoredPosition().y; },
      [r](float v) { r->setAnchoredPosition({r->anchoredPosition().x, v}); }, y, duration);
}

Tween verticalNormalizedPos(ui::ScrollRect& scroll, float position, float duration) {
  ui::ScrollRect* s = &scroll;
  return to<float>(
      scroll, [s] { return s->verticalNormalizedPosition(); }, [s](float v) { s->setVerticalNormalizedPosition(v); },
      position, duration);
}

}  // namespace ink::tween
