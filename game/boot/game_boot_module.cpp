/*
 * Ties the name "InitializeGame" to the behaviour that starts the game.
 */
#include "game/boot/game_boot_module.hpp"

#include "engine/scene/component_registry.hpp"
#include "game/boot/initialize_game.hpp"

void installGameBoot() { ink::registerComponent<QEL::Core::InitializeGame>("InitializeGame"); }
