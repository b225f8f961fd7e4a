/*
 * Switches its whole game object off when a collider tagged as the player enters.
 */
#include "game/world/delete_after_shake.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"

void DeleteAfterShake::onTriggerEnter(ink::Collider& other) {
  if (other.compareTag(PLAYER_TAG)) gameObject().setActive(false);
}
