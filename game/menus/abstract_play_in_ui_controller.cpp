/*
 * Chooses the easing by play-in type and leaves the movement to motion_, which calls
 * PlayInComplete or PlayOutComplete when done. The exit starts without a delay.
 */
#include "game/menus/abstract_play_in_ui_controller.hpp"

void AbstractPlayInUIController::InitController(std::shared_ptr<QEL::Core::QELAbstractDisposable> data) {
  CaptureVisuals(std::move(data), m_PlayInType, m_AnchorSizeType);
}

ink::Ease AbstractPlayInUIController::easeIn() const {
  // Only FADE is linear, since the back curves overshoot their range, which suits a position or
  // scale but not an alpha.
  return m_PlayInType == PlayInType::FADE ? ink::Ease::Linear : ink::Ease::OutBack;
}
ink::Ease AbstractPlayInUIController::easeOut() const {
  return m_PlayInType == PlayInType::FADE ? ink::Ease::Linear : ink::Ease::InBack;
}

void AbstractPlayInUIController::PlayIn() {
  motion_.enter(easeIn(), kDuration, [this] { PlayInComplete(); });
}

void AbstractPlayInUIController::PlayOut() {
  motion_.leave(easeOut(), kDuration, 0.0f, [this] { PlayOutComplete(); });
}

void AbstractPlayInUIController::OnDisposed() {
  motion_.release();
  BaseUIController::OnDisposed();
}
