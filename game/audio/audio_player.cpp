/*
 * Plays the clip through the audio manager and pulses the body with a tween that a routine ends
 * after the clip's length. Sound and pulse are tied only by that length: the routine counts
 * seconds and does not listen to the voice.
 */
#include "game/audio/audio_player.hpp"

#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/flow/game_manager.hpp"

void AudioPlayer::OnInteract() {
  if (AudioManager* audio = GameManager::Instance().AudioManager.get())
    audio->PlayAtPosition(m_AudioClip, node().position(), AudioObjectType::SOUND_EFFECT, 0, false);
  if (!m_EnableAnimation || !m_AudioPlayer) return;
  // A use during the pulse starts it afresh from the body's own size rather than stacking a second pulse on it.
  KillAudioTween();
  // The yoyo has no end of its own, so it runs until KillAudioTween removes it.
  ink::tween::scale(*m_AudioPlayer, PULSE_SCALE, PULSE_SECONDS)
      .setLoops(-1, ink::LoopType::Yoyo)
      .setEase(ink::Ease::InOutQuad);
  startRoutine(HandleAudioClipOnComplete(m_AudioClip ? m_AudioClip->length() : 0.0f));
}

ink::Routine AudioPlayer::HandleAudioClipOnComplete(float delay) {
  co_await ink::wait::seconds(delay);
  KillAudioTween();
}

void AudioPlayer::KillAudioTween() {
  ink::Transform* body = m_AudioPlayer.get();
  if (!body) return;
  ink::tween::killTarget(*body);
  // A tween can be killed anywhere between 1 and 1.01, so the scale is put back by hand.
  body->setLocalScale(glm::vec3(1.0f));
}

void AudioPlayer::OnDisposed() {
  KillAudioTween();
  Interactable::OnDisposed();
}
