#pragma once
// A film projector: its wheels turn and its beam and film show while it runs. The chapter scripts play the film loop
// and music on its two voices; switching it off silences both.
#include <vector>

#include "engine/core/object.hpp"
#include "framework/core/qel_behaviour.hpp"
#include "game/audio/audio_object_handle.hpp"

namespace ink {
class GameObject;
}

class ProjectorController : public QEL::Core::QELBehaviour {
 public:
  static constexpr const char* SWITCH_CLIP = "Audio/SFX/SFX_Light_Switch_Pellors_Room_01";
  static constexpr float WHEEL_TURN_SECONDS = 1.8f;

  AudioObjectHandle MusicAudioObject;
  AudioObjectHandle FilmAudioObject;
  ink::Transform* AudioPosition() const { return m_AudioPosition.get(); }
  bool IsRunning() const { return m_IsRunning; }

  // Silent switches for the state a scene starts in.
  void InitTurnOn();
  void InitTurnOff();
  void TurnOn();
  void TurnOff();
  // Off, and both voices silenced, without the switch's click.
  void TurnOffSilent();
  void SetEnableObjectsActive(bool active);

  void Init() override;
  void OnDisposed() override;

  template <class F>
  static void reflect(F& f) {
    f.field("m_AudioPosition", &ProjectorController::m_AudioPosition);
    f.field("m_ProjectorWheels", &ProjectorController::m_ProjectorWheels);
    f.field("m_EnableObjects", &ProjectorController::m_EnableObjects);
  }

 private:
  void Run(bool running);
  void PlaySwitch();
  void ClearVoices();

  ink::Ref<ink::Transform> m_AudioPosition;
  std::vector<ink::Ref<ink::Transform>> m_ProjectorWheels;
  std::vector<ink::Ref<ink::GameObject>> m_EnableObjects;
  bool m_IsRunning = false;
};
