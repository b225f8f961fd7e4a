#pragma once
// The cassette player that plays a recorded log: the motor runs and the body pulses while the tape plays; when the
// tape ends the motor stops, the player clicks off and, half a second later, tells its caller.
#include <functional>
#include <string_view>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/object.hpp"
#include "engine/tween/tween.hpp"
#include "framework/core/qel_behaviour.hpp"
#include "game/audio/audio_object_handle.hpp"

class AudioLog : public QEL::Core::QELBehaviour {
 public:
  static constexpr const char* TURN_ON_CLIP = "Audio/SFX/SFX_Cassette_Player_Turn_On_01";
  static constexpr const char* RUN_CLIP = "Audio/SFX/SFX_Cassette_Player_Run_01";
  static constexpr const char* TURN_OFF_CLIP = "Audio/SFX/SFX_Cassette_Player_Turn_Off_01";
  static constexpr float PULSE_SCALE = 1.01f;
  static constexpr float PULSE_SECONDS = 0.25f;
  static constexpr float STOP_SECONDS = 0.5f;

  // Plays the log as positional dialogue at the cassette player. A log still running is ended first as disposal
  // ends it: silenced, and its caller never called back.
  void Play(std::string_view audioKey, std::function<void()> onComplete = {});
  void Play(const ink::AssetPtr<ink::AudioClip>& clip, std::function<void()> onComplete = {});

  bool IsPlaying() const { return static_cast<bool>(m_AudioObject); }
  const AudioObjectHandle& LogVoice() const { return m_AudioObject; }
  const AudioObjectHandle& MotorVoice() const { return m_RunningAudioObject; }
  // Where the tape plays: the cassette player, or this object without one.
  glm::vec3 PlayerPosition();

  void Init() override;
  void OnDisposed() override;

  template <class F>
  static void reflect(F& f) {
    f.field("m_CassettePlayer", &AudioLog::m_CassettePlayer);
  }

 private:
  // Pulse and motor; the caller then starts the log itself.
  void Start(std::function<void()> onComplete);
  void Listen(AudioObjectHandle log);
  void HandleAudioObjectOnComplete(AudioObject& sender, const QEL::Core::EventArgs& args);
  void Silence();
  ink::Transform& Body();

  ink::Ref<ink::Transform> m_CassettePlayer;
  AudioObjectHandle m_RunningAudioObject;
  AudioObjectHandle m_AudioObject;
  std::function<void()> m_OnComplete;
  ink::Tween m_StopWait;
};
