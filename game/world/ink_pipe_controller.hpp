#pragma once
// A pipe that throbs along its length while ink is forced through it.
#include "engine/core/object.hpp"
#include "framework/core/qel_behaviour.hpp"

class InkPipeController : public QEL::Core::QELBehaviour {
 public:
  static constexpr float PULSE_SECONDS = 0.2f;
  static constexpr float RELAX_SECONDS = 0.5f;

  void TurnOn();
  void TurnOff();

  void Init() override;
  void OnDisposed() override;

  template <class F>
  static void reflect(F& f) {
    f.field("m_PipeContainer", &InkPipeController::m_PipeContainer);
    f.field("m_ScaleAmount", &InkPipeController::m_ScaleAmount);
  }

 private:
  ink::Ref<ink::Transform> m_PipeContainer;
  float m_ScaleAmount = 1.05f;
};
