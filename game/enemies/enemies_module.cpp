/*
 * Enters the enemy component types in the engine's registry, each under its class name; it has to
 * run before a scene that names one of them is loaded, and a renamed string would break such
 * scenes.
 */
#include "game/enemies/enemies_module.hpp"

#include "engine/scene/component_registry.hpp"
#include "game/enemies/ink_effects.hpp"
#include "game/enemies/searcher_ai_controller.hpp"
#include "game/enemies/searcher_remains.hpp"
#include "game/enemies/searcher_spawn_controller.hpp"
#include "game/enemies/spawner_activator.hpp"

void installEnemies() {
  ink::registerComponent<SearcherAiController>("SearcherAiController");
  ink::registerComponent<SearcherSpawnController>("SearcherSpawnController");
  ink::registerComponent<SearcherRemains>("SearcherRemains");
  ink::registerComponent<InkEffects>("InkEffects");
  ink::registerComponent<SpawnerActivator>("SpawnerActivator");
}
