#pragma once
// Makes a loose physics piece (debris, broken parts) fall faster than the world's gravity and, when asked, freezes
// it once it has come to rest after a few seconds. A piece switched off and on again (a cutout put back together
// and broken anew) starts over, unfrozen.
#include "engine/core/object.hpp"
#include "engine/physics/rigidbody.hpp"
#include "framework/core/qel_behaviour.hpp"

class GravityModifier : public QEL::Core::QELBehaviour {
 public:
  static constexpr float REST_SPEED = 0.1f;

  // Extra gravity, as a multiple of the world's.
  float modifier = 4.0f;
  // Freeze the body once it has settled.
  bool m_UseKinematic = false;

  bool IsFrozen() const { return m_IsKinematic; }

  void Init() override;
  void OnEnabled() override;
  void fixedUpdate() override;
  void update() override;

  template <class F>
  static void reflect(F& f) {
    f.field("modifier", &GravityModifier::modifier);
    f.field("m_UseKinematic", &GravityModifier::m_UseKinematic);
    f.field("m_TimerMax", &GravityModifier::m_TimerMax);
  }

 private:
  float Speed() const;

  ink::Ref<ink::Rigidbody> m_Body;
  float m_Timer = 0.0f;
  float m_TimerMax = 3.0f;
  bool m_IsKinematic = false;
};
