/*
 * Shifts the camera container around its resting position during movement by sampling one curve at
 * two separately advancing positions. Init has to run first to store the rest position, step
 * interval and curve length. DoJumpBob runs alongside as a coroutine and only writes JumpOffset,
 * so its dip shows when UpdateCameraPosition next subtracts that from the height.
 */
#include "game/player/first_person_head_bob.hpp"

#include "engine/app/engine.hpp"
#include "engine/math/mathf.hpp"

namespace {
float wrap(float position, float length) {
  // A length of zero or less would keep the loop below from ever ending. Otherwise the overshoot
  // is kept: 1.3 in a length of 1 becomes 0.3.
  if (length <= 0.0f) return position;
  while (position > length) position -= length;
  return position;
}
}  // namespace

void FirstPersonHeadBob::Init(ink::Transform& cameraContainer, float stepInterval) {
  m_CameraContainer = ink::Ref<ink::Transform>(&cameraContainer);
  m_OriginalCameraPosition = cameraContainer.localPosition();
  m_CurrentCameraPosition = m_OriginalCameraPosition;
  m_StepInterval = stepInterval;
  m_Time = m_Bobcurve.duration();
}

void FirstPersonHeadBob::UpdateCameraPosition(float magnitude, float speed) {
  ink::Transform* container = m_CameraContainer.get();
  if (!m_Active || !container) return;
  if (magnitude > 0.1f) {
    glm::vec3 position = DoHeadBob(magnitude + speed);
    position.y -= JumpOffset;
    m_CurrentCameraPosition = position;
    container->setLocalPosition(position);
  } else {
    // Below the threshold only the height returns to rest; x and z stay where the last bob left
    // them.
    glm::vec3 position = container->localPosition();
    position.y = m_OriginalCameraPosition.y - JumpOffset;
    container->setLocalPosition(position);
  }
}

glm::vec3 FirstPersonHeadBob::DoHeadBob(float speed) {
  const float x = m_OriginalCameraPosition.x + m_Bobcurve.evaluate(m_CyclePositionX) * m_HorizontalBobRange;
  const float y = m_OriginalCameraPosition.y + m_Bobcurve.evaluate(m_CyclePositionY) * m_VerticalBobRange;
  // A speed of 9 over 0.02 seconds with an interval of 8 advances by 0.0225; an interval of zero
  // freezes the cycle instead of dividing by it.
  const float advance = m_StepInterval > 0.0f ? ink::Engine::current().time().deltaTime() * speed / m_StepInterval : 0.0f;
  m_CyclePositionX = wrap(m_CyclePositionX + advance, m_Time);
  m_CyclePositionY = wrap(m_CyclePositionY + advance * m_VerticaltoHorizontalRatio, m_Time);
  // The head keeps its depth: the bob is sideways and vertical only.
  return {x, y, m_OriginalCameraPosition.z};
}

ink::Routine FirstPersonHeadBob::DoJumpBob() {
  if (!m_EnableJumpBob) co_return;
  const ink::Time& time = ink::Engine::current().time();
  // The first pass goes from 0 to the full amount and the second comes back, each lasting
  // m_JumpBobDuration.
  for (int half = 0; half < 2; ++half) {
    const float from = half == 0 ? 0.0f : m_JumpBobAmount;
    const float to = half == 0 ? m_JumpBobAmount : 0.0f;
    for (float t = 0.0f; t < m_JumpBobDuration; t += time.deltaTime()) {
      JumpOffset = ink::math::lerp(from, to, t / m_JumpBobDuration);
      co_await ink::wait::fixedUpdate();
    }
  }
  // The loop ends before t reaches the full duration, so the last offset can fall short of zero.
  JumpOffset = 0.0f;
}
