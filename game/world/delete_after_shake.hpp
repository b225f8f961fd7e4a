#pragma once
// A prop that goes away once the player has walked into its volume (it was only there to be seen shaking).
#include "engine/core/component.hpp"
#include "engine/physics/contact_listeners.hpp"

class DeleteAfterShake : public ink::Behaviour, public ink::TriggerListener {
 public:
  static constexpr const char* PLAYER_TAG = "Player";

  void onTriggerEnter(ink::Collider& other) override;

  template <class F>
  static void reflect(F&) {}
};
