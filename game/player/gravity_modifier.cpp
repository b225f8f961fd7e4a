/*
 * Pulls a moving body down harder on each physics step and, on frame updates, freezes it once it
 * is slow enough. Both paths stop while m_IsKinematic is set.
 */
#include "game/player/gravity_modifier.hpp"

#include "engine/app/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/physics_world.hpp"

void GravityModifier::Init() {
  QELBehaviour::Init();
  m_Timer = 0.0f;
  m_Body = ink::Ref<ink::Rigidbody>(getComponent<ink::Rigidbody>());
  if (!m_Body) ink::log::warning("GravityModifier on '" + sceneObject().name() + "' has no rigid body to pull");
}

void GravityModifier::OnEnabled() {
  QELBehaviour::OnEnabled();
  m_Timer = 0.0f;
  // Only a freeze made by this class is undone; a body made kinematic elsewhere is left alone.
  if (!m_IsKinematic) return;
  m_IsKinematic = false;
  if (ink::Rigidbody* body = m_Body.get()) body->setKinematic(false);
}

float GravityModifier::Speed() const {
  const ink::Rigidbody* body = m_Body.get();
  return body ? glm::length(body->velocity()) : 0.0f;
}

void GravityModifier::fixedUpdate() {
  ink::Rigidbody* body = m_Body.get();
  if (!body || m_IsKinematic || Speed() <= REST_SPEED) return;
  body->addForce(ink::PhysicsWorld::current().gravity() * modifier);
}

void GravityModifier::update() {
  ink::Rigidbody* body = m_Body.get();
  if (!body || !m_UseKinematic || m_IsKinematic) return;
  m_Timer += ink::Engine::current().time().deltaTime();
  // The timer runs from enabling, moving or not: a piece at rest after 1 second waits until past
  // 3, one still rolling then freezes as soon as it slows.
  if (m_Timer > m_TimerMax && Speed() <= REST_SPEED) {
    body->setKinematic(true);
    m_IsKinematic = true;
  }
}
