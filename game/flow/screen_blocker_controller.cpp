/*
 * Fades one canvas group in and out and raises an event once a fade ends. Show and Hide both go
 * through FadePanel, which switches the panel on; only DisableBlocker switches it off, at start-up
 * and when a Hide has finished.
 */
#include "game/flow/screen_blocker_controller.hpp"

#include <stdexcept>

#include "engine/core/game_object.hpp"
#include "engine/tween/tweens.hpp"
#include "framework/core/qel_extensions.hpp"
#include "game/flow/ui_fade.hpp"

ink::ui::CanvasGroup& ScreenBlockerController::Panel() const {
  if (!m_Blocker) throw std::logic_error("The screen blocker on '" + name() + "' has no panel");
  return *m_Blocker;
}

void ScreenBlockerController::InitController(std::shared_ptr<QEL::Core::QELAbstractDisposable> data) {
  BaseUIController::InitController(std::move(data));
  Panel().setAlpha(0.0f);
  // This also raises OnHide once during initialisation, for anyone already subscribed.
  DisableBlocker();
}

void ScreenBlockerController::DisableBlocker() {
  Panel().gameObject().setActive(false);
  QEL::Core::QELExtensions::Send(OnHide, *this);
}

void ScreenBlockerController::Show(float duration, float delay) {
  FadePanel(1.0f, duration, delay, [this] { QEL::Core::QELExtensions::Send(OnShow, *this); });
}

void ScreenBlockerController::Hide(float duration, float delay) {
  FadePanel(0.0f, duration, delay, [this] { DisableBlocker(); });
}

void ScreenBlockerController::FadePanel(float alpha, float duration, float delay, std::function<void()> done) {
  ink::ui::CanvasGroup& panel = Panel();
  // The panel is active from the call on, not from the end of the delay.
  panel.gameObject().setActive(true);
  UIFade::To(panel, alpha, duration).setEase(ink::Ease::Linear).setDelay(delay).onComplete(std::move(done));
}

void ScreenBlockerController::OnDisposed() {
  // The fades' callbacks capture this controller, so they are stopped first.
  if (m_Blocker) ink::tween::killTarget(*m_Blocker);
  OnShow.Clear();
  OnHide.Clear();
  BaseUIController::OnDisposed();
}
