/*
 * Shows a tape's name and transcript and fades the panel by the player's distance. InitController
 * fills the labels at alpha 0 and PlayIn starts the first fade. After that update calls Hide or
 * Show each time, and m_IsInRange lets only a crossing start a fade. PlayOut sets m_IsLeaving,
 * which shuts all three out.
 */
#include "game/hud/audio_log_modal_controller.hpp"

#include <stdexcept>

#include <glm/geometric.hpp>

#include "engine/log/log.hpp"
#include "engine/tween/tweens.hpp"
#include "game/flow/game_manager.hpp"
#include "game/flow/ui_fade.hpp"
#include "game/player/player_controller.hpp"

void AudioLogModalController::InitController(std::shared_ptr<QEL::Core::QELAbstractDisposable> data) {
  BaseUIController::InitController(data);
  m_DataVO = DataAs<AudioLogDataVO>(data);
  if (!m_DataVO) throw QEL::Core::InvalidCastError("The audio-log modal needs an AudioLogDataVO, not none");
  if (!m_CanvasGroup || !m_NameLbl || !m_LogLbl)
    throw std::logic_error("The audio-log modal on '" + name() + "' is missing one of its parts");
  m_CanvasGroup->setAlpha(0.0f);
  // Starts true because PlayIn does the first fade-in; a player already too far away is then
  // caught by update as a crossing.
  m_IsInRange = true;
  m_NameLbl->setText(m_DataVO->Name);
  m_LogLbl->setText(m_DataVO->Log);
}

void AudioLogModalController::FadeTo(float alpha) {
  // The new fade goes on from the present alpha, over the full 0.5 s even if only half the way is
  // left.
  ink::tween::killTarget(*m_CanvasGroup);
  UIFade::To(*m_CanvasGroup, alpha, FADE_SECONDS);
}

void AudioLogModalController::PlayIn() { FadeTo(1.0f); }

void AudioLogModalController::update() {
  if (!m_DataVO || m_IsLeaving) return;
  PlayerController* player = GameManager::Instance().Player.get();
  if (!player) {
    if (!m_WarnedNoPlayer)
      ink::log::warning("The audio-log modal has no player to measure its range from; it stays as it is");
    m_WarnedNoPlayer = true;
    return;
  }
  // Exactly 15 units away still counts as in range.
  if (glm::distance(player->node().position(), m_DataVO->LogWorldPosition) > MAX_DISTANCE) Hide();
  else Show();
}

void AudioLogModalController::Hide() {
  if (!m_IsInRange || m_IsLeaving) return;
  m_IsInRange = false;
  FadeTo(0.0f);
}

void AudioLogModalController::Show() {
  if (m_IsInRange || m_IsLeaving) return;
  m_IsInRange = true;
  FadeTo(1.0f);
}

// Once leaving, crossings of the range no longer replace the fade that ends the modal.
void AudioLogModalController::PlayOut() {
  if (IsDisposed || m_IsLeaving) return;
  m_IsLeaving = true;
  // FadeTo takes no completion handler, so its two steps are repeated here.
  ink::tween::killTarget(*m_CanvasGroup);
  UIFade::To(*m_CanvasGroup, 0.0f, FADE_SECONDS).onComplete([this] { PlayOutComplete(); });
}

void AudioLogModalController::OnDisposed() {
  m_DataVO = nullptr;
  if (m_CanvasGroup) ink::tween::killTarget(*m_CanvasGroup);
  BaseUIController::OnDisposed();
}
