#include "game/audio/loop_audio.hpp"

#include "game/audio/audio_manager.hpp"
#include "game/flow/game_manager.hpp"

void LoopAudio::OnEnabled() {
  QELBehaviour::OnEnabled();
  StopSquirting();
  m_IsActive = true;
  m_Routine = startRoutine(Squirt());
}

void LoopAudio::OnDisabled() {
  StopSquirting();
  QELBehaviour::OnDisabled();
}

void LoopAudio::OnDisposed() {
  StopSquirting();
  QELBehaviour::OnDisposed();
}

void LoopAudio::StopSquirting() {
  m_IsActive = false;
  if (m_Routine) stopRoutine(m_Routine);
  m_Routine = {};
}

ink::Routine LoopAudio::Squirt() {
  while (m_IsActive) {
    co_await ink::wait::seconds(delay);
    if (!m_IsActive) break;
    if (AudioManager* audio = GameManager::Instance().AudioManager.get())
      audio->PlayAtPosition(CLIP_KEY, node().position(), AudioObjectType::SOUND_EFFECT, 0, false);
  }
}
