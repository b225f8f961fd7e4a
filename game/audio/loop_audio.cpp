/*
 * Runs one squirt routine from enabling until disabling or disposal. StopSquirting is the shared
 * way out and also comes first on enabling, so an earlier routine is stopped before a new one
 * starts.
 */
#include "game/audio/loop_audio.hpp"

#include "engine/app/engine.hpp"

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

// Each squirt is due a whole number of intervals after enabling, so late frames never make the rhythm drift.
ink::Routine LoopAudio::Squirt() {
  const ink::Time& time = ink::Engine::current().time();
  double due = time.time();
  while (m_IsActive) {
    // Enabled at 0 with a delay of 1, a wake at 1.03 sets the next due time to 2 and waits 0.97
    // seconds, which absorbs the lateness.
    due += delay;
    co_await ink::wait::seconds(static_cast<float>(due - time.time()));
    if (!m_IsActive) break;
    if (AudioManager* audio = GameManager::Instance().AudioManager.get())
      audio->PlayAtPosition(CLIP_KEY, node().position(), AudioObjectType::SOUND_EFFECT, 0, false);
  }
}
