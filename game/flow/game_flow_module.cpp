/*
 * Ties each component class to the string that scene data uses for it. The strings are the
 * contract with stored scenes: a class can be renamed while its string stays, but a changed string
 * no longer matches the data that holds it. It has to run before a scene or template naming one of
 * these types is loaded, and a new flow component needs its own line here.
 */
#include "game/flow/game_flow_module.hpp"

#include "engine/scene/component_registry.hpp"
#include "game/flow/boot_when_started_directly.hpp"
#include "game/flow/chapter_title_modal_controller.hpp"
#include "game/flow/editor_scene_play.hpp"
#include "game/flow/game_complete.hpp"
#include "game/flow/game_reset.hpp"
#include "game/flow/generic_loader_controller.hpp"
#include "game/flow/placeholder_chapter_opening.hpp"
#include "game/flow/player_test_scene.hpp"
#include "game/flow/screen_blocker_controller.hpp"
#include "game/flow/trigger_gestor_objetos.hpp"

void installGameFlow() {
  ink::registerComponent<GenericLoaderController>("GenericLoaderController");
  ink::registerComponent<EditorScenePlay>("EditorScenePlay");
  ink::registerComponent<ScreenBlockerController>("ScreenBlockerController");
  ink::registerComponent<ChapterTitleModalController>("ChapterTitleModalController");
  ink::registerComponent<GameReset>("GameReset");
  ink::registerComponent<PlayerTestScene>("PlayerTestScene");
  ink::registerComponent<TriggerGestorObjetos>("TriggerGestorObjetos");
  ink::registerComponent<PlaceholderChapterOpening>("PlaceholderChapterOpening");
  ink::registerComponent<GameComplete>("GameComplete");
  ink::registerComponent<BootWhenStartedDirectly>("BootWhenStartedDirectly");
}
