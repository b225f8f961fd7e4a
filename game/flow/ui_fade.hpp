#pragma once
// Alpha tweens of the UI pieces the flow screens fade: a graphic's colour alpha and a canvas group's alpha. Each
// tween's target is the faded component, so tween::killTarget(component) stops it and destroying it ends it quietly.
#include "engine/tween/tween.hpp"

namespace ink::ui {
class Graphic;
class CanvasGroup;
}  // namespace ink::ui

struct UIFade {
  static void SetAlpha(ink::ui::Graphic& graphic, float alpha);
  static ink::Tween To(ink::ui::Graphic& graphic, float alpha, float duration);
  static ink::Tween To(ink::ui::CanvasGroup& group, float alpha, float duration);
};
