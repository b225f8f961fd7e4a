/*
 * Registers the interactive world's component types by name and then hands over to
 * installGameProps, so one call to installGameWorld covers both lists.
 */
#include "game/world/game_world_module.hpp"

#include "engine/scene/component_registry.hpp"
#include "game/world/breakable.hpp"
#include "game/world/breakable_cutout.hpp"
#include "game/world/broken_weapon.hpp"
#include "game/world/door_controller.hpp"
#include "game/world/event_trigger.hpp"
#include "game/world/game_props_module.hpp"
#include "game/world/interactable.hpp"
#include "game/world/melee_weapon.hpp"
#include "game/world/plank_break_controller.hpp"

void installGameWorld() {
  // Registered in its own right as well as being the base of DoorController, so a scene can name
  // it directly.
  ink::registerComponent<Interactable>("Interactable");
  ink::registerComponent<EventTrigger>("EventTrigger");
  ink::registerComponent<DoorController>("DoorController");
  ink::registerComponent<MeleeWeapon>("MeleeWeapon");
  ink::registerComponent<Breakable>("Breakable");
  ink::registerComponent<BreakableCutout>("BreakableCutout");
  ink::registerComponent<PlankBreakController>("PlankBreakController");
  ink::registerComponent<BrokenWeapon>("BrokenWeapon");
  // A caller of installGameWorld needs no separate call for the props.
  installGameProps();
}
