#include "game/world/game_world_module.hpp"

#include "engine/scene/component_registry.hpp"
#include "game/world/door_controller.hpp"
#include "game/world/event_trigger.hpp"
#include "game/world/game_props_module.hpp"
#include "game/world/interactable.hpp"

void installGameWorld() {
  ink::registerComponent<Interactable>("Interactable");
  ink::registerComponent<EventTrigger>("EventTrigger");
  ink::registerComponent<DoorController>("DoorController");
  installGameProps();
}
