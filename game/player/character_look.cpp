#include "game/player/character_look.hpp"

#include <algorithm>
#include <cmath>

#include "engine/app/engine.hpp"
#include "engine/math/mathf.hpp"
#include "framework/controls/player_input.hpp"
#include "framework/controls/pointer.hpp"

using QEL::Controls::PlayerInput;

namespace {
glm::quat normalised(const glm::quat& q) {
  const float length = glm::length(q);
  return length > 0.0f ? q / length : glm::quat(1, 0, 0, 0);
}
}  // namespace

void CharacterLook::Init(ink::Transform& character) {
  ResetRotation(character);
  m_InitialVerticalClamp = m_VerticalClamp;
}

void CharacterLook::Init(ink::Transform& character, ink::Transform& camera) {
  ResetRotation(character, camera);
  m_InitialVerticalClamp = m_VerticalClamp;
}

void CharacterLook::ResetRotation(ink::Transform& character) { m_CharacterTargetRotation = character.localRotation(); }

void CharacterLook::ResetRotation(ink::Transform& character, ink::Transform& camera) {
  ResetRotation(character);
  m_CameraTargetRotation = camera.localRotation();
}

void CharacterLook::UpdateCursorLock() { QEL::Controls::Pointer::HideLocked(); }

glm::quat CharacterLook::ClampAxis(glm::quat q, int axis, float limit) {
  // Dividing by w turns each component into the tangent of half its angle, which clamps one axis independently.
  q.x /= q.w;
  q.y /= q.w;
  q.z /= q.w;
  q.w = 1.0f;
  float& component = axis == 0 ? q.x : q.y;
  const float angle = ink::math::clamp(2.0f * glm::degrees(std::atan(component)), -limit, limit);
  component = std::tan(0.5f * glm::radians(angle));
  return q;
}

bool CharacterLook::ReadInput(float& yaw, float& pitch) {
  yaw = PlayerInput::LookX() * m_Sensitivity;
  pitch = PlayerInput::LookY() * m_Sensitivity;
  if (yaw == 0.0f && pitch == 0.0f) return false;
  if (!m_IsRotationInitialized) {
    // The first motion after start is the pointer settling, not the player looking.
    m_IsRotationInitialized = true;
    return false;
  }
  return true;
}

void CharacterLook::Hold(ink::Transform& character, ink::Transform* camera) {
  character.setLocalRotation(normalised(m_CharacterTargetRotation));
  if (camera) camera->setLocalRotation(normalised(m_CameraTargetRotation));
}

void CharacterLook::Turn(float yaw, float pitch, bool hasGravity) {
  if (!hasGravity) {
    m_CharacterTargetRotation *= ink::quat::euler(-pitch, yaw, 0.0f);
    return;
  }
  m_CharacterTargetRotation *= ink::quat::euler(0.0f, yaw, 0.0f);
  if (hasHorizontalLock) m_CharacterTargetRotation = ClampAxis(m_CharacterTargetRotation, 1, m_HorizontalClamp);
  m_CameraTargetRotation *= ink::quat::euler(-pitch, 0.0f, 0.0f);
  if (m_ClampVerticalRotation) m_CameraTargetRotation = ClampAxis(m_CameraTargetRotation, 0, m_VerticalClamp);
}

void CharacterLook::Step(ink::Transform& character, ink::Transform* camera, bool hasGravity) {
  float yaw = 0.0f, pitch = 0.0f;
  if (ReadInput(yaw, pitch)) {
    if (hasGravity) {
      // Without a head only the body turns: the pitch target waits for a head.
      const glm::quat cameraBefore = m_CameraTargetRotation;
      Turn(yaw, pitch, true);
      if (!camera) m_CameraTargetRotation = cameraBefore;
      Hold(character, camera);
    } else {
      Turn(yaw, pitch, false);
      character.setLocalRotation(normalised(m_CharacterTargetRotation));
    }
  } else {
    Hold(character, camera);
  }
  UpdateCursorLock();
}

// The look's rate counts one turn per listed pitch node, as if each node turned the shared targets in its turn; the
// turn is taken at once so the nodes do not end a frame apart.
void CharacterLook::Rotation(ink::Transform& character, const std::vector<ink::Transform*>& cameras) {
  float yaw = 0.0f, pitch = 0.0f;
  const auto turns = static_cast<float>(std::count_if(cameras.begin(), cameras.end(), [](auto* c) { return c; }));
  if (ReadInput(yaw, pitch) && turns > 0.0f) Turn(yaw * turns, pitch * turns, true);
  character.setLocalRotation(normalised(m_CharacterTargetRotation));
  for (ink::Transform* camera : cameras)
    if (camera) camera->setLocalRotation(normalised(m_CameraTargetRotation));
  UpdateCursorLock();
}
