#pragma once
// Squirts ink at a fixed interval while its object is enabled; the first squirt comes a full interval after enabling.
#include "engine/routine/routine.hpp"
#include "framework/core/qel_behaviour.hpp"

class LoopAudio : public QEL::Core::QELBehaviour {
 public:
  static constexpr const char* CLIP_KEY = "Audio/Sounds/Effects/ink_squirt";

  template <class F>
  static void reflect(F& f) {
    f.field("delay", &LoopAudio::delay);
  }

  // Seconds between squirts.
  float delay = 1.0f;

  void OnEnabled() override;
  void OnDisabled() override;
  void OnDisposed() override;

 private:
  ink::Routine Squirt();
  void StopSquirting();

  bool m_IsActive = false;
  ink::RoutineHandle m_Routine;
};
