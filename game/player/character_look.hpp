#pragma once
// First-person look: the look axes turn the body (yaw) and the head (pitch), with a vertical clamp and an optional
// horizontal clamp for cut-scenes. A plain object configured inside the player, which drives it each frame.
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/transform.hpp"
#include "engine/scene/fields.hpp"
#include "framework/core/qel_abstract_disposable.hpp"

class CharacterLook : public QEL::Core::QELAbstractDisposable {
 public:
  bool hasHorizontalLock = false;

  void Init(ink::Transform& character);
  void Init(ink::Transform& character, ink::Transform& camera);
  void ResetRotation(ink::Transform& character);
  void ResetRotation(ink::Transform& character, ink::Transform& camera);
  void ForceRotation(const glm::quat& rotation) { m_CharacterTargetRotation = rotation; }
  void ForceCameraRotation(const glm::quat& rotation) { m_CameraTargetRotation = rotation; }

  void Rotation(ink::Transform& character) { Rotation(character, true); }
  void Rotation(ink::Transform& character, bool hasGravity) { Step(character, nullptr, hasGravity); }
  void Rotation(ink::Transform& character, ink::Transform& camera) { Step(character, &camera, true); }
  void Rotation(ink::Transform& character, ink::Transform& camera, bool hasGravity) {
    Step(character, &camera, hasGravity);
  }
  // The frame's input turns the shared targets once, by as many steps as there are listed pitch nodes that exist
  // (the rate of one step per node); every such node then takes the head target, so a head and hands stay together.
  void Rotation(ink::Transform& character, const std::vector<ink::Transform*>& cameras);

  void SetVerticalClamp(float clamp) { m_VerticalClamp = clamp; }
  void ResetVerticalClamp() { m_VerticalClamp = m_InitialVerticalClamp; }
  void SetHorizontalClamp(float clamp) { m_HorizontalClamp = clamp; }
  void HorizontalClampSetActive(bool active) { hasHorizontalLock = active; }
  void SetSensitivity(float sensitivity) { m_Sensitivity = sensitivity; }
  float Sensitivity() const { return m_Sensitivity; }
  float VerticalClamp() const { return m_VerticalClamp; }
  float HorizontalClamp() const { return m_HorizontalClamp; }
  const glm::quat& CharacterTargetRotation() const { return m_CharacterTargetRotation; }
  const glm::quat& CameraTargetRotation() const { return m_CameraTargetRotation; }
  // Hides the pointer and locks it to the screen.
  void UpdateCursorLock();

  // Keeps one axis (0 = x for pitch, 1 = y for yaw) of a rotation within [-limit, +limit] degrees.
  static glm::quat ClampAxis(glm::quat q, int axis, float limit);

  template <class F>
  static void reflect(F& f) {
    f.field("m_Sensitivity", &CharacterLook::m_Sensitivity);
    f.field("m_ClampVerticalRotation", &CharacterLook::m_ClampVerticalRotation);
    f.field("m_VerticalClamp", &CharacterLook::m_VerticalClamp);
    f.field("m_HorizontalClamp", &CharacterLook::m_HorizontalClamp);
  }

 private:
  // Reads the look axes; false when the frame turns nothing (no input, or the first input after start).
  bool ReadInput(float& yaw, float& pitch);
  void Hold(ink::Transform& character, ink::Transform* camera);
  void Turn(float yaw, float pitch, bool hasGravity);
  void Step(ink::Transform& character, ink::Transform* camera, bool hasGravity);

  float m_Sensitivity = 3.0f;
  bool m_ClampVerticalRotation = true;
  float m_VerticalClamp = 85.0f;
  glm::quat m_CharacterTargetRotation{1, 0, 0, 0};
  glm::quat m_CameraTargetRotation{1, 0, 0, 0};
  bool m_IsRotationInitialized = false;
  float m_HorizontalClamp = 0.0f;
  float m_InitialVerticalClamp = 85.0f;
};
