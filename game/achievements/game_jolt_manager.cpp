/*
 * Keeps the one live manager in a function-local reference and forwards requests to the engine's
 * trophy client. Init() claims the reference and OnDisposed() releases it. Without a client the
 * calls do nothing: no user, no fetch, no unlock.
 */
#include "game/achievements/game_jolt_manager.hpp"

#include "engine/log/log.hpp"
#include "engine/net/trophy_client.hpp"

namespace {
ink::Ref<GameJoltManager>& Current() {
  static ink::Ref<GameJoltManager> instance;
  return instance;
}
}  // namespace

GameJoltManager* GameJoltManager::Instance() {
  GameJoltManager* manager = Current().get();
  // A manager on its way out can still be referenced, so both flags are tested; a replacement can
  // then claim the reference in Init().
  return manager && !manager->IsDisposed && !manager->isDestroyRequested() ? manager : nullptr;
}

void GameJoltManager::Init() {
  QELBehaviour::Init();
  // Tested before the reference is set, so a duplicate disposes itself without ever having owned
  // it.
  if (Instance()) {
    ink::log::warning("A second trophy manager object was created; keeping the first one.");
    Dispose();
    return;
  }
  Current() = this;
  ink::dontDestroyOnLoad(sceneObject());
  if (!ink::net::TrophyClient::instance())
    ink::log::info("Trophies: no trophy client in this engine; trophies stay offline.");
}

const ink::net::TrophyUser* GameJoltManager::CurrentUser() const {
  const ink::net::TrophyClient* client = ink::net::TrophyClient::instance();
  return client ? client->currentUser() : nullptr;
}

void GameJoltManager::FetchTrophy(int trophyId, TrophyCallback done, ink::net::CallbackGuard guard) {
  ink::net::TrophyClient* client = ink::net::TrophyClient::instance();
  if (!client || !done) return;
  client->fetchTrophy(
      trophyId,
      [self = ink::Ref<GameJoltManager>(this), done = std::move(done)](const ink::net::Trophy& trophy) {
        // Tested when the answer arrives, since the manager may have been disposed after the
        // request.
        if (self && !self->IsDisposed) done(trophy);
      },
      std::move(guard));
}

void GameJoltManager::UnlockTrophy(const ink::net::Trophy& trophy) {
  if (ink::net::TrophyClient* client = ink::net::TrophyClient::instance()) client->unlockTrophy(trophy);
}

void GameJoltManager::OnDisposed() {
  // A duplicate disposed by Init() also passes through here and must not clear the first manager's
  // reference.
  if (Current().get() == this) Current().reset();
  QELBehaviour::OnDisposed();
}
