#pragma once
// The player's interaction input: each frame a thin sphere cast from the head along the view picks the focused
// interactable, which lights up and is used on the interact input (or, with no weapon in hand, the attack input).
// A plain object configured inside the player, which drives it.
#include "engine/core/layers.hpp"
#include "engine/core/object.hpp"
#include "framework/core/qel_abstract_disposable.hpp"
#include "game/world/interactable.hpp"

class InteractableInputController : public QEL::Core::QELAbstractDisposable {
 public:
  static constexpr float DEFAULT_LOOK_DISTANCE = 8.0f;

  // Set while a weapon is equipped: the attack input then belongs to the weapon.
  bool HasWeapon = false;
  // Read from the scene; the game draws no debug lines.
  bool DebugLines = true;

  // The focused interactable, or none; an interactable that went away reads as none.
  ::Interactable* Interactable() const;
  bool isActive() const { return m_Active; }
  float LookDistance() const { return m_LookDistance; }
  float OriginalLookDistance() const { return m_OriginalLookDistance; }

  // Remembers the configured look distance.
  void Init();
  void UpdateInteraction(const glm::vec3& origin, const glm::vec3& direction) {
    UpdateInteraction(origin, direction, m_LookDistance);
  }
  void UpdateInteraction(const glm::vec3& origin, const glm::vec3& direction, float distance);
  void Interact();
  void EnterInteraction();
  // The focus, if any, gets InteractExit and is dropped.
  void ExitInteraction();
  // Switching off also lets go of the focus, so nothing stays lit while the ray is not cast.
  void SetActive(bool active);
  void SetDistance(float distance) { m_LookDistance = distance; }

  void OnDisposed() override;

  template <class F>
  static void reflect(F& f) {
    f.field("m_Active", &InteractableInputController::m_Active);
    f.field("m_IgnoreLayers", &InteractableInputController::m_IgnoreLayers);
    f.field("m_LookDistance", &InteractableInputController::m_LookDistance);
    f.field("m_SphereCastThickness", &InteractableInputController::m_SphereCastThickness);
    f.field("DebugLines", &InteractableInputController::DebugLines);
  }

 private:
  ::Interactable* Hit(const glm::vec3& origin, const glm::vec3& direction, float distance) const;

  ink::Ref<::Interactable> m_Interactable;
  bool m_Active = true;
  ink::LayerMask m_IgnoreLayers;
  float m_LookDistance = DEFAULT_LOOK_DISTANCE;
  float m_SphereCastThickness = 0.1f;
  float m_OriginalLookDistance = DEFAULT_LOOK_DISTANCE;
};
