/*
 * Hands an animation event on to the credits when the reference is set.
 */
#include "game/menus/game_finale_event_relay.hpp"

#include "game/menus/game_credits.hpp"

void GameFinaleEventRelay::GameFinale() {
  if (GameCredits* credits = Credits.get()) credits->GameFinale();
}
