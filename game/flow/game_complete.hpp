#pragma once
// The end-of-level volume of the scene-placed credits: the first time the player walks in, the level gives way to the
// credits, with the player frozen at the end position facing them. The credits later call up the secret ending.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/contact_listeners.hpp"
#include "game/player/player_controller.hpp"

namespace ink {
class GameObject;
}


class GameComplete : public ink::Behaviour, public ink::TriggerListener {
 public:
  static constexpr const char* PLAYER_TAG = "Player";

  ink::Ref<ink::GameObject> Game;
  ink::Ref<ink::GameObject> Intro;
  ink::Ref<ink::GameObject> Credits;
  ink::Ref<ink::GameObject> SecretEnding;
  ink::Ref<ink::Transform> EndPosition;
  ink::Ref<PlayerController> Player;
  ink::Ref<ink::Transform> PlayerCamera;
  ink::Ref<ink::GameObject> PlayerHand;
  ink::Ref<ink::GameObject> WeaponCam;
  bool isTriggered = false;

  void onTriggerEnter(ink::Collider& other) override;
  // Each step whose reference is missing is skipped, with one warning naming them all.
  void ShowCredits();
  void ShowSecretEnding();
  void DisableSecretEnding();

  template <class F>
  static void reflect(F& f) {
    f.field("Game", &GameComplete::Game);
    f.field("Intro", &GameComplete::Intro);
    f.field("Credits", &GameComplete::Credits);
    f.field("SecretEnding", &GameComplete::SecretEnding);
    f.field("EndPosition", &GameComplete::EndPosition);
    f.field("Player", &GameComplete::Player);
    f.field("PlayerCamera", &GameComplete::PlayerCamera);
    f.field("PlayerHand", &GameComplete::PlayerHand);
    f.field("WeaponCam", &GameComplete::WeaponCam);
  }

 private:
  void FreezePlayer();
  static void StillMainCamera();
};
