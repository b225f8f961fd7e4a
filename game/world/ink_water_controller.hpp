#pragma once
// Chapter Two's flooded hallway: the wading of InkWaterVolumes, the jump button hidden while wading, and the flood's
// ambience, which follows the player (from below) through the two volumes of the long wade.
#include "engine/core/object.hpp"
#include "game/audio/audio_object_handle.hpp"
#include "game/world/ink_water_volumes.hpp"

namespace ink {
class GameObject;
}

class InkWaterController : public InkWaterVolumes {
 public:
  static constexpr const char* AMBIENCE_CLIP = "Audio/SFX/SFX_Ink_Flood_AMB_01";
  static constexpr float AMBIENCE_DEPTH = 3.0f;

  void Enter(EventTrigger& trigger) override;
  void Exit(EventTrigger& trigger) override;
  void MoveAudioToDapplo();
  const AudioObjectHandle& Ambience() const { return m_AudioObject; }

  void InitOnComplete() override;
  void OnDisposed() override;

  template <class F>
  static void reflect(F& f) {
    InkWaterVolumes::reflect(f);
    f.field("m_HallwayAudioPos", &InkWaterController::m_HallwayAudioPos);
    f.field("m_DapploAudioPos", &InkWaterController::m_DapploAudioPos);
    f.field("m_FirstHallwayTrigger", &InkWaterController::m_FirstHallwayTrigger);
    f.field("m_DapploTrigger", &InkWaterController::m_DapploTrigger);
    f.field("m_Jump", &InkWaterController::m_Jump);
  }

 private:
  bool CarriesAmbience(const EventTrigger& trigger) const;
  void SetJumpButtonActive(bool active);

  ink::Ref<ink::Transform> m_HallwayAudioPos;
  ink::Ref<ink::Transform> m_DapploAudioPos;
  ink::Ref<EventTrigger> m_FirstHallwayTrigger;
  ink::Ref<EventTrigger> m_DapploTrigger;
  ink::Ref<ink::GameObject> m_Jump;
  AudioObjectHandle m_AudioObject;
};
