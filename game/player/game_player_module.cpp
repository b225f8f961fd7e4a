/*
 * Ties the player's component classes to the text names under which the engine creates them.
 */
#include "game/player/game_player_module.hpp"

#include "engine/scene/component_registry.hpp"
#include "game/player/character_head_controller.hpp"
#include "game/player/free_cam_controller.hpp"
#include "game/player/game_camera.hpp"
#include "game/player/gravity_modifier.hpp"
#include "game/player/hurt_borders_controller.hpp"
#include "game/player/player_controller.hpp"

// Call it before loading a scene that names one of these types. The strings are what scene data
// refers to, so changing one means changing that data as well.
void installGamePlayer() {
  ink::registerComponent<PlayerController>("PlayerController");
  ink::registerComponent<GameCamera>("GameCamera");
  ink::registerComponent<CharacterHeadController>("CharacterHeadController");
  ink::registerComponent<HurtBordersController>("HurtBordersController");
  ink::registerComponent<FreeCamController>("FreeCamController");
  ink::registerComponent<FreeCamActivator>("FreeCamActivator");
  ink::registerComponent<GravityModifier>("GravityModifier");
}
