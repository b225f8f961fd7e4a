#include "game/menus/abstract_game_menu_controller.hpp"

#include "game/menus/visuals_of.hpp"

void AbstractGameMenuController::InitController(std::shared_ptr<QEL::Core::QELAbstractDisposable> data) {
  BaseUIController::InitController(std::move(data));
  ink::ui::RectTransform& visuals = requireVisuals(*this, m_Visuals);
  const ink::ui::RectTransform& sized = m_AnchorSizeType == AnchorSizeType::CONTENT ? rectTransform() : visuals;
  motion_.capture(visuals, entryOf(m_PlayInType), sized.sizeDelta().y);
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
