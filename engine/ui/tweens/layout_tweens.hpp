#pragma once
// Tweens of UI layout: a rect's anchored position and a scroll view's scroll position. Each tween's target is the
// tweened component, so tween::killTarget(component) stops it and destroying the component ends it quietly.
#include <glm/vec2.hpp>

#include "engine/tween/tween.hpp"

namespace ink::ui {
class RectTransform;
class ScrollRect;
}  // namespace ink::ui

namespace ink::tween {

Tween anchorPos(ui::RectTransform& rect, const glm::vec2& anchoredPosition, float duration);
// Only the y of the anchored position; a change of x meanwhile stays.
Tween anchorPosY(ui::RectTransform& rect, float y, float duration);
// The vertical scroll position: 1 at the top of the content, 0 at the bottom.
Tween verticalNormalizedPos(ui::ScrollRect& scroll, float position, float duration);

}  // namespace ink::tween
