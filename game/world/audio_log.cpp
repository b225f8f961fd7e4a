/*
 * Runs one recorded log at a time through two voices, the log itself and the motor under it. Both
 * Play overloads go through Start, which silences the previous log, stores the callback and starts
 * pulse and motor; Listen then attaches the completion handler to the new voice. When that voice
 * ends, the handler stops the motor, eases the body back and schedules the callback. Start has to
 * come before Listen, because its Silence call empties the handles and the callback.
 */
#include "game/world/audio_log.hpp"

#include "engine/core/transform.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/flow/game_manager.hpp"
#include "game/world/prop_motion.hpp"

namespace {
AudioManager* Audio() { return GameManager::Instance().AudioManager.get(); }
}  // namespace

void AudioLog::Init() {
  QELBehaviour::Init();
  PropMotion::Require(m_CassettePlayer, *this, "m_CassettePlayer");
}

ink::Transform& AudioLog::Body() { return m_CassettePlayer ? *m_CassettePlayer : node(); }

glm::vec3 AudioLog::PlayerPosition() { return Body().position(); }

void AudioLog::Play(std::string_view audioKey, std::function<void()> onComplete) {
  Start(std::move(onComplete));
  if (AudioManager* audio = Audio())
    Listen(audio->PlayAtPosition(audioKey, PlayerPosition(), AudioObjectType::DIALOGUE, 0, false));
}

void AudioLog::Play(const ink::AssetPtr<ink::AudioClip>& clip, std::function<void()> onComplete) {
  Start(std::move(onComplete));
  if (AudioManager* audio = Audio())
    Listen(audio->PlayAtPosition(clip, PlayerPosition(), AudioObjectType::DIALOGUE, 0, false));
}

void AudioLog::Start(std::function<void()> onComplete) {
  Silence();
  m_OnComplete = std::move(onComplete);
  ink::Transform& body = Body();
  // Silence may have stopped an earlier pulse halfway, so the scale is put back to 1 before a new
  // one begins.
  body.setLocalScale(glm::vec3(1.0f));
  PropMotion::Pulse(ink::tween::scale(body, PULSE_SCALE, PULSE_SECONDS));
  AudioManager* audio = Audio();
  if (!audio) return;
  const glm::vec3 at = body.position();
  audio->PlayAtPosition(TURN_ON_CLIP, at, AudioObjectType::SOUND_EFFECT, 0, false);
  m_RunningAudioObject = audio->PlayAtPosition(RUN_CLIP, at, AudioObjectType::SOUND_EFFECT, -1, false);
}

void AudioLog::Listen(AudioObjectHandle log) {
  m_AudioObject = log;
  m_AudioObject.AddOnComplete(this, &AudioLog::HandleAudioObjectOnComplete);
}

void AudioLog::HandleAudioObjectOnComplete(AudioObject& sender, const QEL::Core::EventArgs&) {
  sender.OnComplete.Remove(this, &AudioLog::HandleAudioObjectOnComplete);
  // The handle is emptied at once, so IsPlaying is already false during the wait before the
  // callback.
  m_AudioObject = {};
  m_RunningAudioObject.Clear();
  m_RunningAudioObject = {};
  ink::Transform& body = Body();
  ink::tween::killTarget(body);
  ink::tween::scale(body, 1.0f, PULSE_SECONDS).setEase(ink::Ease::InOutQuad);
  if (AudioManager* audio = Audio())
    audio->PlayAtPosition(TURN_OFF_CLIP, body.position(), AudioObjectType::SOUND_EFFECT, 0, false);
  // The wait is kept in m_StopWait so that Silence can cancel it, as the lambda uses this object.
  m_StopWait = ink::tween::delayedCall(STOP_SECONDS, [this] {
                 // The callback is moved out and the member emptied before the call, because the
                 // callback may start another log and store a new one there.
                 std::function<void()> onComplete = std::move(m_OnComplete);
                 m_OnComplete = nullptr;
                 if (onComplete) onComplete();
               }).setTarget(*this);
}

// Everything a running or stopping log holds, without a word to its caller.
void AudioLog::Silence() {
  m_StopWait.kill();
  m_StopWait = {};
  ink::tween::killTarget(Body());
  // The handler is detached before the voice is cleared, so ending the voice early cannot reach it
  // and schedule a callback.
  m_AudioObject.RemoveOnComplete(this, &AudioLog::HandleAudioObjectOnComplete);
  m_AudioObject.Clear();
  m_AudioObject = {};
  m_RunningAudioObject.Clear();
  m_RunningAudioObject = {};
  m_OnComplete = nullptr;
}

void AudioLog::OnDisposed() {
  Silence();
  QELBehaviour::OnDisposed();
}
