#pragma once
// The wall of film reels: the reels turn, the tapes between them swing, and the pulleys' noise runs along the wall
// with the player while the player walks beside it.
#include <vector>

#include "engine/core/object.hpp"
#include "framework/core/qel_behaviour.hpp"
#include "game/audio/audio_object_handle.hpp"

class LargeReelsController : public QEL::Core::QELBehaviour {
 public:
  static constexpr const char* PULLEYS_CLIP = "Audio/SFX/SFX_Wall_Pulleys_Turn_01";
  static constexpr float TURN_SECONDS = 1.8f;
  static constexpr float TAPE_SWING_DEGREES = 1.0f;

  void TurnOn();
  void TurnOff();
  const AudioObjectHandle& PulleysVoice() const { return m_AudioObject; }

  void InitOnComplete() override;
  void OnDisposed() override;
  void update() override;

  template <class F>
  static void reflect(F& f) {
    f.field("m_Reels", &LargeReelsController::m_Reels);
    f.field("m_Tapes", &LargeReelsController::m_Tapes);
    f.field("m_Left", &LargeReelsController::m_Left);
    f.field("m_Right", &LargeReelsController::m_Right);
  }

 private:
  void SwingTapes();
  void FollowPlayer();

  std::vector<ink::Ref<ink::Transform>> m_Reels;
  std::vector<ink::Ref<ink::Transform>> m_Tapes;
  ink::Ref<ink::Transform> m_Left;
  ink::Ref<ink::Transform> m_Right;
  ink::Ref<ink::Transform> m_Player;
  AudioObjectHandle m_AudioObject;
};
