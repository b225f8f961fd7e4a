#include "game/audio/audio_player.hpp"

#include <cmath>

#include "engine/app/engine.hpp"
#include "framework/core/qel_extensions.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/flow/game_manager.hpp"

namespace {
float inOutQuad(float t) { return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); }
}  // namespace

void AudioPlayer::Init() { QELBehaviour::Init(); }

void AudioPlayer::Interact() {
  OnInteract();
  QEL::Core::QELExtensions::Send(OnInteracted, *this);
}

void AudioPlayer::OnInteract() {
  if (AudioManager* audio = GameManager::Instance().AudioManager.get())
    audio->PlayAtPosition(m_AudioClip, node().position(), AudioObjectType::SOUND_EFFECT, 0, false);
  if (!m_EnableAnimation || !m_AudioPlayer) return;
  if (m_Pulse) stopRoutine(m_Pulse);
  m_Pulse = startRoutine(Pulse());
  startRoutine(HandleAudioClipOnComplete(m_AudioClip ? m_AudioClip->length() : 0.0f));
}

// Endless there-and-back: 1 to 1.01 and back, 0.2 s each way, in-out-quad.
ink::Routine AudioPlayer::Pulse() {
  float elapsed = 0;
  while (true) {
    co_await ink::wait::nextFrame();
    elapsed += ink::Engine::current().time().deltaTime();
    const float leg = std::fmod(elapsed, 2 * PULSE_SECONDS);
    const float t = leg < PULSE_SECONDS ? leg / PULSE_SECONDS : 2 - leg / PULSE_SECONDS;
    if (ink::Transform* body = m_AudioPlayer.get()) body->setLocalScale(glm::vec3(1 + (PULSE_SCALE - 1) * inOutQuad(t)));
  }
}

ink::Routine AudioPlayer::HandleAudioClipOnComplete(float delay) {
  co_await ink::wait::seconds(delay);
  KillAudioTween();
}

void AudioPlayer::KillAudioTween() {
  if (m_Pulse) stopRoutine(m_Pulse);
  m_Pulse = {};
  if (ink::Transform* body = m_AudioPlayer.get()) body->setLocalScale(glm::vec3(1.0f));
}

void AudioPlayer::OnDisposed() {
  KillAudioTween();
  QELBehaviour::OnDisposed();
}
