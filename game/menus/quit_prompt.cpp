/*
 * Shows and hides a quit panel by scaling it between zero and full size.
 */
#include "game/menus/quit_prompt.hpp"

#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"

void QuitPrompt::awake() { SetShown(false); }

void QuitPrompt::SetShown(bool shown) {
  if (Visuals) Visuals->gameObject().setActive(shown);
  if (Blocker) Blocker->setActive(shown);
}

void QuitPrompt::Show() {
  SetShown(true);
  if (!Visuals) return;
  // Ends a hide still running, whose completion would otherwise switch the pieces off again.
  ink::tween::killTarget(*Visuals);
  Visuals->setLocalScale(glm::vec3(0.0f));
  ink::tween::scale(*Visuals, glm::vec3(1.0f), kDuration).setEase(ink::Ease::OutBack);
}

void QuitPrompt::Hide() {
  if (!Visuals) {
    SetShown(false);
    return;
  }
  ink::tween::killTarget(*Visuals);
  ink::tween::scale(*Visuals, glm::vec3(0.0f), kDuration).setEase(ink::Ease::InBack).onComplete([this] {
    SetShown(false);
  });
}

void QuitPrompt::onDestroy() {
  // The hide's completion captures this component, so the tween must not outlive it.
  if (Visuals) ink::tween::killTarget(*Visuals);
}
