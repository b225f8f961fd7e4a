#pragma once
// The scripted-event volume: raises OnEnter when the player comes into its trigger collider (or is found inside it)
// and, when watching exits, OnExit when the player leaves. Only colliders tagged "Player" count. A single-use
// trigger removes itself after firing once. Chapter scripts arm triggers step by step with SetActive.
#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/contact_listeners.hpp"
#include "framework/core/qel_behaviour.hpp"
#include "framework/core/qel_event.hpp"

class EventTrigger : public QEL::Core::QELBehaviour, public ink::TriggerListener {
 public:
  static constexpr const char* LAYER = "EventTrigger";
  static constexpr const char* PLAYER_TAG = "Player";

  QEL::Core::Event<EventTrigger> OnEnter;
  QEL::Core::Event<EventTrigger> OnExit;

  bool IsTriggered() const { return m_IsTriggered; }
  bool IsActive() const { return m_IsActive; }
  // Arms or disarms the volume (its collider follows); without a collider it does nothing.
  void SetActive(bool active);
  // Takes the collider of this object, applies the active state and makes it a trigger volume.
  ink::Collider* GetCollider();

  void Init() override;
  void OnDisposed() override;
  void onTriggerEnter(ink::Collider& other) override;
  void onTriggerStay(ink::Collider& other) override;
  void onTriggerExit(ink::Collider& other) override;

  template <class F>
  static void reflect(F& f) {
    f.field("m_OnStay", &EventTrigger::m_OnStay);
    f.field("m_OnEnter", &EventTrigger::m_OnEnter);
    f.field("m_IsActive", &EventTrigger::m_IsActive);
    f.field("m_IsSingleTrigger", &EventTrigger::m_IsSingleTrigger);
    f.field("m_OnExit", &EventTrigger::m_OnExit);
  }

 private:
  void Trigger(const ink::Collider& other);
  void Armed();
  bool FoundInside() const;

  bool m_OnStay = true;
  bool m_OnEnter = false;
  bool m_IsActive = true;
  bool m_IsSingleTrigger = true;
  bool m_OnExit = false;
  bool m_IsTriggered = false;
  float m_ArmedAt = -1.0f;
  ink::Ref<ink::Collider> m_Collider;
};
