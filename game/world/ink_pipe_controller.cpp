/*
 * Pulses the container's z scale while the pipe is on and eases the container back when it is off.
 * Both calls kill the running tween first, so the new one has the transform to itself.
 */
#include "game/world/ink_pipe_controller.hpp"

#include "engine/core/transform.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "game/world/prop_motion.hpp"

void InkPipeController::Init() {
  QELBehaviour::Init();
  PropMotion::Require(m_PipeContainer, *this, "m_PipeContainer");
}

// From rest each time, so a pipe switched on twice throbs as far as once.
void InkPipeController::TurnOn() {
  ink::Transform* pipe = m_PipeContainer.get();
  if (!pipe) return;
  ink::tween::killTarget(*pipe);
  glm::vec3 scale = pipe->localScale();
  scale.z = 1.0f;
  pipe->setLocalScale(scale);
  // By default the length pulses between 1.0 and 1.05.
  PropMotion::Pulse(ink::tween::scaleZ(*pipe, m_ScaleAmount, PULSE_SECONDS));
}

void InkPipeController::TurnOff() {
  ink::Transform* pipe = m_PipeContainer.get();
  if (!pipe) return;
  ink::tween::killTarget(*pipe);
  // Relaxes all three axes to 1, so the container's rest scale must be 1 throughout.
  ink::tween::scale(*pipe, 1.0f, RELAX_SECONDS).setEase(ink::Ease::OutQuad);
}

void InkPipeController::OnDisposed() {
  if (m_PipeContainer) ink::tween::killTarget(*m_PipeContainer);
  QELBehaviour::OnDisposed();
}
