#pragma once
// The scene face of the engine's trophy client: one persistent object, copied from "Managers/GameJoltManager" at
// boot and destroyed by the reset path with the other persistent roots. Signing in, requests and the unlock queue
// are the client's own; answers reach callers only while this object and the caller's guard are both alive.
#include <functional>

#include "engine/net/callback_guard.hpp"
#include "engine/net/trophy.hpp"
#include "framework/core/qel_behaviour.hpp"

class GameJoltManager : public QEL::Core::QELBehaviour {
 public:
  using TrophyCallback = std::function<void(const ink::net::Trophy&)>;

  template <class F>
  static void reflect(F&) {}

  // The single live instance, or null before the boot has made it and after the reset has destroyed it.
  static GameJoltManager* Instance();

  // The signed-in player, or null (always null without credentials or without the engine's trophy client).
  const ink::net::TrophyUser* CurrentUser() const;
  // Asks the service for trophy `trophyId`; `done` runs in a later frame, or never when the request fails.
  void FetchTrophy(int trophyId, TrophyCallback done, ink::net::CallbackGuard guard = {});
  // Marks a fetched trophy achieved for the signed-in player.
  void UnlockTrophy(const ink::net::Trophy& trophy);

  void Init() override;
  void OnDisposed() override;
};
