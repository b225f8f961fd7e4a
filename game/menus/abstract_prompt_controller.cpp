#include "game/menus/abstract_prompt_controller.hpp"

void AbstractPromptController::InitController(std::shared_ptr<QEL::Core::QELAbstractDisposable> data) {
  CaptureVisuals(std::move(data), m_PlayInType, AnchorSizeType::CONTENT);
}

void AbstractPromptController::PlayIn() {
  motion_.enter(ink::Ease::OutBack, kDuration, [this] { PlayInComplete(); });
}

void AbstractPromptController::PlayOut() {
  motion_.leave(ink::Ease::InBack, kDuration, 0.0f, [this] { PlayOutComplete(); });
}

// Prompts leave only by playing out; a prompt disposed mid-entrance still must not be moved by a stray tween.
void AbstractPromptController::OnDisposed() {
  motion_.stop();
  BaseUIController::OnDisposed();
}
