/*
 * Fades one image between hidden and softly visible, with Show and Hide each killing the fade in
 * progress before starting their own. InitController sets the alpha to zero, so the first Show
 * fades in from nothing.
 */
#include "game/hud/main_crosshair_controller.hpp"

#include <stdexcept>

#include "engine/core/game_object.hpp"
#include "engine/tween/tweens.hpp"
#include "game/flow/ui_fade.hpp"

ink::ui::Image& MainCrosshairController::Crosshair() const {
  if (!m_Crosshair) throw std::logic_error("The crosshair on '" + name() + "' has no image");
  return *m_Crosshair;
}

void MainCrosshairController::InitController(std::shared_ptr<QEL::Core::QELAbstractDisposable> data) {
  BaseUIController::InitController(std::move(data));
  UIFade::SetAlpha(Crosshair(), 0.0f);
}

void MainCrosshairController::PlayIn() {
  Show();
  PlayInComplete();
}

void MainCrosshairController::Show() {
  ink::ui::Image& image = Crosshair();
  image.gameObject().setActive(true);
  // A Hide still fading would otherwise pull the alpha back towards zero and then deactivate the
  // object just shown.
  ink::tween::killTarget(image);
  UIFade::To(image, SHOWN_ALPHA, FADE_SECONDS);
}

void MainCrosshairController::Hide() {
  ink::ui::Image& image = Crosshair();
  ink::tween::killTarget(image);
  // The callback tests this Ref because the image may be destroyed before the fade ends.
  ink::Ref<ink::ui::Image> target(&image);
  UIFade::To(image, 0.0f, FADE_SECONDS).onComplete([target] {
    if (target) target->gameObject().setActive(false);
  });
}

void MainCrosshairController::OnDisposed() {
  if (m_Crosshair) ink::tween::killTarget(*m_Crosshair);
  BaseUIController::OnDisposed();
}
