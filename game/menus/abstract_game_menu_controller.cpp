/*
 * Hands the entrance and exit to motion_, which reports back through PlayInComplete and
 * PlayOutComplete. Disposal stops the motion first, since its callbacks hold a raw this.
 */
#include "game/menus/abstract_game_menu_controller.hpp"

void AbstractGameMenuController::InitController(std::shared_ptr<QEL::Core::QELAbstractDisposable> data) {
  CaptureVisuals(std::move(data), m_PlayInType, m_AnchorSizeType);
}

void AbstractGameMenuController::PlayIn() {
  motion_.enter(ink::Ease::OutQuad, kDuration, [this] { PlayInComplete(); });
}

void AbstractGameMenuController::PlayOut() {
  motion_.leave(ink::Ease::InQuad, kDuration, m_PlayoutDelay, [this] { PlayOutComplete(); });
}

void AbstractGameMenuController::OnDisposed() {
  motion_.stop();
  BaseUIController::OnDisposed();
}
