/*
 * Init records the container's resting rotation and hangs a target one unit ahead of the parent;
 * Sway starts from that rest and adds a damped follow of the target, then Perlin noise. Sway does
 * nothing until Init has set both references. The follow angles and velocities carry over between
 * calls, and the velocities also scale part of the noise.
 */
#include "game/player/camera_movements.hpp"

#include <cmath>

#include "engine/app/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/math/mathf.hpp"

namespace {
constexpr float kFollowLimit = 10.5f;  // degrees either way
}

void CameraMovements::Init(ink::Transform& parent, ink::Transform& cameraContainer) {
  if (!m_Active) return;
  m_ActualCamera = ink::Ref<ink::Transform>(&cameraContainer);
  m_OriginalRotation = cameraContainer.localRotation();
  ink::GameObject& target = ink::GameObject::create("Forward Camera Target");
  target.transform().setParent(&parent, false);
  target.transform().setLocalPosition({0.0f, 0.0f, 1.0f});
  target.transform().setLocalRotation(glm::quat(1, 0, 0, 0));
  m_Target = ink::Ref<ink::Transform>(&target.transform());
}

void CameraMovements::Sway(ink::Transform& cameraContainer) {
  ink::Transform* camera = m_ActualCamera.get();
  ink::Transform* target = m_Target.get();
  if (!m_Active || !camera || !target) return;
  // Back to rest before measuring, so that the previous frame's sway does not leak into the
  // target's local direction.
  camera->setLocalRotation(m_OriginalRotation);

  const ink::Time& time = ink::Engine::current().time();
  const glm::vec3 local = cameraContainer.inverseTransformPoint(target->position());
  // The angle off the forward axis: x = 0.1 at z = 1 is about 5.7 degrees, while x = 0.3 at z = 1
  // is about 16.7 and is held at 10.5.
  const float aimX = ink::math::clamp(glm::degrees(std::atan2(local.x, local.z)), -kFollowLimit, kFollowLimit);
  const float aimY = ink::math::clamp(glm::degrees(std::atan2(local.y, local.z)), -kFollowLimit, kFollowLimit);
  m_FollowAngles.x = ink::math::smoothDampAngle(m_FollowAngles.x, aimX, m_FollowVelocity.x, m_FollowSpeed,
                                                time.deltaTime());
  m_FollowAngles.y = ink::math::smoothDampAngle(m_FollowAngles.y, aimY, m_FollowVelocity.y, m_FollowSpeed,
                                                time.deltaTime());
  camera->setLocalRotation(m_OriginalRotation * ink::quat::euler(-m_FollowAngles.x, m_FollowAngles.y, 0.0f));

  const float t = time.time() * m_SwaySpeed;
  const float a = ink::math::perlinNoise(0.0f, t);
  // Sampled 100 units further along the noise, so the two values do not move in step.
  const float b = ink::math::perlinNoise(0.0f, 100.0f + t);
  // Subtracting 0.5 centres the noise so it swings both ways. With no follow velocity only the
  // base term is left: a = 0.75 and an amount of 1.5 give 0.375.
  const float pitch = (a - 0.5f) * m_BaseSwayAmount - (a - 0.5f + m_TrackingBias) * m_TrackingSwayAmount * m_FollowVelocity.x;
  const float yaw = (b - 0.5f + m_TrackingBias) * m_TrackingSwayAmount * m_FollowVelocity.y + (b - 0.5f) * m_BaseSwayAmount;
  camera->rotate({pitch, yaw, -0.5f * yaw});
}

void CameraMovements::OnDisposed() {
  m_ActualCamera.reset();
  m_Target.reset();
}
