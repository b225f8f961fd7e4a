#pragma once
// The ink machine: when its power comes on, ink flows behind the lever, the body throbs and the gears turn; switched
// off, the gears run down with one last slow turn.
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/object.hpp"
#include "framework/core/qel_behaviour.hpp"
#include "game/audio/audio_object_handle.hpp"

namespace ink {
class GameObject;
}

class InkMachineController : public QEL::Core::QELBehaviour {
 public:
  static constexpr const char* FLOW_CLIP = "Audio/SFX/SFX_Pipes_Ink_Flow_02";
  static constexpr float PULSE_SCALE = 1.01f;
  static constexpr float PULSE_SECONDS = 0.15f;
  static constexpr float GEAR_TURN_SECONDS = 3.6f;
  static constexpr float RUN_DOWN_SECONDS = 4.0f;

  void TurnOn();
  // Disposing skips the gears' run-down.
  void TurnOff(bool isDisposing = false);
  bool IsRunning() const { return m_IsRunning; }
  const AudioObjectHandle& FlowVoice() const { return m_AudioObject; }

  void InitOnComplete() override;
  void OnDisposed() override;

  template <class F>
  static void reflect(F& f) {
    f.field("m_ActiveObjects", &InkMachineController::m_ActiveObjects);
    f.field("m_InkMachineOff", &InkMachineController::m_InkMachineOff);
    f.field("m_Machine", &InkMachineController::m_Machine);
    f.field("m_AudioBehindLeverPosition", &InkMachineController::m_AudioBehindLeverPosition);
    f.field("m_Gears", &InkMachineController::m_Gears);
  }

 private:
  void PlayFlow();
  void StopBody(bool isDisposing);
  void StopGears(bool isDisposing);

  std::vector<ink::Ref<ink::GameObject>> m_ActiveObjects;
  ink::Ref<ink::GameObject> m_InkMachineOff;
  ink::Ref<ink::Transform> m_Machine;
  ink::Ref<ink::Transform> m_AudioBehindLeverPosition;
  std::vector<ink::Ref<ink::Transform>> m_Gears;
  ink::AssetPtr<ink::AudioClip> m_FlowClip;
  AudioObjectHandle m_AudioObject;
  bool m_IsRunning = false;
};
