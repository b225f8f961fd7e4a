/*
 * Polls the lamp each frame: the first lit frame requests an endlessly looping voice at the node,
 * and the first unlit one clears it. m_HoldsVoice is the latch between the two, so one lit spell
 * makes one request.
 */
#include "game/audio/light_flicker_audio.hpp"

#include "game/audio/audio_manager.hpp"
#include "game/flow/game_manager.hpp"

void LightFlickerAudio::InitOnComplete() {
  QELBehaviour::InitOnComplete();
  m_LightFlickerClip = GameManager::Instance().GetAudioClip(CLIP_KEY);
}

void LightFlickerAudio::update() {
  ink::Light* light = m_FlickeringLight.get();
  m_IsFlickering = light && light->isActiveAndEnabled();
  if (!m_IsFlickering) {
    if (m_HoldsVoice) m_LightFlickerAudioObject.Clear();
    m_LightFlickerAudioObject.Reset();
    m_HoldsVoice = false;
    return;
  }
  // The flag records the request and not the voice's health: a voice ended from elsewhere is not
  // replaced until the light has gone off and on again.
  if (m_HoldsVoice) return;
  AudioManager* audio = GameManager::Instance().AudioManager.get();
  // The latch stays open without a manager, so the next frame tries again.
  if (!audio) return;
  m_LightFlickerAudioObject =
      audio->PlayAtPosition(m_LightFlickerClip, node().position(), AudioObjectType::SOUND_EFFECT, -1, false);
  m_HoldsVoice = true;
}

void LightFlickerAudio::OnDisposed() {
  m_LightFlickerClip = nullptr;
  m_LightFlickerAudioObject.Clear();
  m_LightFlickerAudioObject.Reset();
  m_HoldsVoice = false;
  m_FlickeringLight.reset();
  QELBehaviour::OnDisposed();
}
