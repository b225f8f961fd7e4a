#pragma once
// Tweens of what the UI draws: a graphic's colour or just its alpha, and a canvas group's alpha. Each tween's target
// is the tweened component, so tween::killTarget(component) stops it and destroying the component ends it quietly.
#include <glm/vec4.hpp>

#include "engine/tween/tween.hpp"

namespace ink::ui {
class Graphic;
class CanvasGroup;
}  // namespace ink::ui

namespace ink::tween {

Tween color(ui::Graphic& graphic, const glm::vec4& color, float duration);
// The colour's alpha alone: a colour change made meanwhile keeps its red, green and blue.
Tween fade(ui::Graphic& graphic, float alpha, float duration);
Tween fade(ui::CanvasGroup& group, float alpha, float duration);

}  // namespace ink::tween
