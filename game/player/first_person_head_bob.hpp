#pragma once
// The head's bob along a curve in step with the footsteps, and the dip when the player lands. A plain object
// configured inside the player, which drives it after each grounded physics step.
#include <glm/vec3.hpp>

#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/animation_curve.hpp"
#include "engine/routine/routine.hpp"
#include "engine/scene/fields.hpp"
#include "framework/core/qel_abstract_disposable.hpp"

class FirstPersonHeadBob : public QEL::Core::QELAbstractDisposable {
 public:
  float JumpOffset = 0.0f;

  void Init(ink::Transform& cameraContainer, float stepInterval);
  void UpdateCameraPosition(float magnitude, float speed);
  glm::vec3 DoHeadBob(float speed);
  // Runs over several physics steps; start it on the behaviour that owns this object.
  ink::Routine DoJumpBob();
  void SetActive(bool active) {
    m_Active = active;
    m_EnableJumpBob = active;
  }
  bool isActive() const { return m_Active; }
  void OnDisposed() override { m_CameraContainer.reset(); }

  template <class F>
  static void reflect(F& f) {
    f.field("m_Active", &FirstPersonHeadBob::m_Active);
    f.field("m_HorizontalBobRange", &FirstPersonHeadBob::m_HorizontalBobRange);
    f.field("m_VerticalBobRange", &FirstPersonHeadBob::m_VerticalBobRange);
    f.field("m_Bobcurve", &FirstPersonHeadBob::m_Bobcurve);
    f.field("m_VerticaltoHorizontalRatio", &FirstPersonHeadBob::m_VerticaltoHorizontalRatio);
    f.field("m_EnableJumpBob", &FirstPersonHeadBob::m_EnableJumpBob);
    f.field("m_JumpBobDuration", &FirstPersonHeadBob::m_JumpBobDuration);
    f.field("m_JumpBobAmount", &FirstPersonHeadBob::m_JumpBobAmount);
  }

 private:
  bool m_Active = true;
  float m_HorizontalBobRange = 0.15f;
  float m_VerticalBobRange = 0.15f;
  ink::AnimationCurve m_Bobcurve;
  float m_VerticaltoHorizontalRatio = 2.0f;
  bool m_EnableJumpBob = true;
  float m_JumpBobDuration = 0.2f;
  float m_JumpBobAmount = 0.1f;

  ink::Ref<ink::Transform> m_CameraContainer;
  glm::vec3 m_OriginalCameraPosition{0.0f};
  glm::vec3 m_CurrentCameraPosition{0.0f};
  float m_CyclePositionX = 0.0f;
  float m_CyclePositionY = 0.0f;
  float m_StepInterval = 8.0f;
  float m_Time = 0.0f;
};
