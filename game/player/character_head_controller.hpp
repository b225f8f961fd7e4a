/*
 * Combines configured settings with run-time state: Init copies m_OnAwake into m_CanLook, which
 * gates the turning in lateUpdate.
 */
#pragma once
// Turns a character's head towards the player after animation each frame, upright (no roll).
#include <glm/vec3.hpp>

#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "framework/core/qel_behaviour.hpp"

class CharacterHeadController : public QEL::Core::QELBehaviour {
 public:
  // Starts the looking when m_OnAwake is false; a later Init would overwrite this.
  void Activate() { m_CanLook = true; }
  bool isLooking() const { return m_CanLook; }

  void Init() override { m_CanLook = m_OnAwake; }
  void InitOnComplete() override;
  void lateUpdate() override;
  void OnDisposed() override;

  template <class F>
  static void reflect(F& f) {
    f.field("m_Head", &CharacterHeadController::m_Head);
    f.field("m_OnAwake", &CharacterHeadController::m_OnAwake);
    f.field("m_RotationOffset", &CharacterHeadController::m_RotationOffset);
    f.field("m_TargetOffset", &CharacterHeadController::m_TargetOffset);
  }

 private:
  ink::Ref<ink::Transform> m_Head;
  bool m_OnAwake = true;
  glm::vec3 m_RotationOffset{0.0f};
  // Added to the player's position without being rotated, so it does not swing round as the player
  // turns.
  glm::vec3 m_TargetOffset{0.0f};
  bool m_CanLook = false;
  // Looked up in InitOnComplete, hence absent from reflect.
  ink::Ref<ink::Transform> m_Target;
};
