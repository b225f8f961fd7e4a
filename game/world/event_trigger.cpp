#include "game/world/event_trigger.hpp"

#include "engine/app/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/layers.hpp"
#include "engine/log/log.hpp"
#include "framework/core/qel_extensions.hpp"

void EventTrigger::Init() {
  QELBehaviour::Init();
  sceneObject().setLayer(ink::layers::nameToLayer(LAYER));
  if (!GetCollider()) ink::log::error("EventTrigger on '" + sceneObject().name() + "' has no collider: it never fires");
}

ink::Collider* EventTrigger::GetCollider() {
  m_Collider = ink::Ref<ink::Collider>(getComponent<ink::Collider>());
  ink::Collider* collider = m_Collider.get();
  if (!collider) return nullptr;
  collider->setEnabled(m_IsActive);
  collider->setTrigger(true);
  if (m_IsActive) Armed();
  return collider;
}

void EventTrigger::Armed() { m_ArmedAt = ink::Engine::current().time().fixedTime(); }

// The physics reports a player standing in a volume as entering it at the first step after the volume is armed.
// That is being found inside, not coming in.
bool EventTrigger::FoundInside() const {
  const ink::Time& time = ink::Engine::current().time();
  return time.fixedTime() <= m_ArmedAt + 1.5f * time.fixedDeltaTime();
}

void EventTrigger::SetActive(bool active) {
  ink::Collider* collider = m_Collider.get();
  if (!collider) return;
  // Disarmed first: the collider's own exit report on the way out must find the volume off.
  if (active && !m_IsActive) Armed();
  m_IsActive = active;
  collider->setEnabled(active);
}

// The step the player enters is a step it stays inside, so stay detection fires on it too.
void EventTrigger::onTriggerEnter(ink::Collider& other) {
  const bool detects = m_OnStay || (m_OnEnter && !FoundInside());
  if (detects && m_IsActive && !m_IsTriggered) Trigger(other);
}

void EventTrigger::onTriggerStay(ink::Collider& other) {
  if (m_OnStay && m_IsActive && !m_IsTriggered) Trigger(other);
}

void EventTrigger::Trigger(const ink::Collider& other) {
  if (!other.compareTag(PLAYER_TAG) || IsDisposed) return;
  m_IsTriggered = true;
  QEL::Core::QELExtensions::Send(OnEnter, *this);
  if (m_IsSingleTrigger) Dispose();
}

void EventTrigger::onTriggerExit(ink::Collider& other) {
  if (!m_OnExit || !m_IsActive || !m_IsTriggered || !other.compareTag(PLAYER_TAG) || IsDisposed) return;
  m_IsTriggered = false;
  QEL::Core::QELExtensions::Send(OnExit, *this);
}

void EventTrigger::OnDisposed() {
  OnEnter.Clear();
  OnExit.Clear();
  QELBehaviour::OnDisposed();
}
