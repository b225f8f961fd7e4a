/*
 * Turns a sphere cast into focus, use and loss-of-focus calls on one interactable at a time.
 * UpdateInteraction compares what the cast hit with the focus it holds, lets the old one go before
 * taking the new one, then either uses the focus or lights it. The other methods read the focus
 * through Interactable(), which hides one that is being destroyed, so a stale reference gets no
 * calls.
 */
#include "game/world/interactable_input_controller.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "framework/controls/player_input.hpp"

using QEL::Controls::PlayerInput;

namespace {
// Disposed or waiting for its destroy counts as gone: nothing more is asked of it.
bool gone(const Interactable& interactable) { return interactable.IsDisposed || interactable.isDestroyRequested(); }

// The struck collider's own object is asked first, then the object holding its rigidbody, so a
// body made of several child colliders can carry a single interactable at its root.
Interactable* interactableOn(const ink::RaycastHit& hit) {
  if (!hit.collider) return nullptr;
  if (auto* own = hit.collider->gameObject().getComponent<Interactable>()) return own;
  return hit.rigidbody ? hit.rigidbody->gameObject().getComponent<Interactable>() : nullptr;
}
}  // namespace

Interactable* InteractableInputController::Interactable() const {
  ::Interactable* focus = m_Interactable.get();
  return focus && !gone(*focus) ? focus : nullptr;
}

void InteractableInputController::Init() { m_OriginalLookDistance = m_LookDistance; }

::Interactable* InteractableInputController::Hit(const glm::vec3& origin, const glm::vec3& direction,
                                                  float distance) const {
  // The field lists layers to skip while the cast takes layers to hit, hence the inversion: with
  // only bit 2 set, the mask keeps every bit except bit 2.
  const ink::LayerMask mask{~m_IgnoreLayers.value};
  auto hit = ink::PhysicsWorld::current().sphereCast(origin, m_SphereCastThickness, direction, distance, mask);
  return hit ? interactableOn(*hit) : nullptr;
}

void InteractableInputController::UpdateInteraction(const glm::vec3& origin, const glm::vec3& direction,
                                                    float distance) {
  if (!m_Active) return;
  ::Interactable* hit = Hit(origin, direction, distance);
  if (!hit || gone(*hit)) {
    ExitInteraction();
    return;
  }
  if (hit != Interactable()) {
    ExitInteraction();
    m_Interactable = ink::Ref<::Interactable>(hit);
  }
  // A press replaces InteractEnter for that frame, so a prop first hit on the very frame of the
  // press is used without having been lit.
  if (PlayerInput::InteractOnPressed() || (!HasWeapon && PlayerInput::Attack()))
    Interact();
  else
    EnterInteraction();
}

void InteractableInputController::Interact() {
  if (::Interactable* focus = Interactable()) focus->Interact();
}

void InteractableInputController::EnterInteraction() {
  if (::Interactable* focus = Interactable()) focus->InteractEnter();
}

void InteractableInputController::ExitInteraction() {
  if (::Interactable* focus = Interactable()) focus->InteractExit();
  // Dropped even when the focus was already gone and received no InteractExit.
  m_Interactable.reset();
}

void InteractableInputController::SetActive(bool active) {
  if (!active) ExitInteraction();
  m_Active = active;
}

void InteractableInputController::OnDisposed() { ExitInteraction(); }
