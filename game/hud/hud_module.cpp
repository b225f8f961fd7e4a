/*
 * Binds six controller classes to string names in the engine's component registry, so installHud
 * has to run before a template that uses one of these names is loaded. Each string repeats its
 * class name, and a template must spell it exactly that way.
 */
#include "game/hud/hud_module.hpp"

#include "engine/scene/component_registry.hpp"
#include "game/hud/audio_log_modal_controller.hpp"
#include "game/hud/collectable_modal_controller.hpp"
#include "game/hud/game_menu_notification_controller.hpp"
#include "game/hud/main_crosshair_controller.hpp"
#include "game/hud/main_subtitles_controller.hpp"
#include "game/hud/objectives_controller.hpp"

void installHud() {
  ink::registerComponent<MainSubtitlesController>("MainSubtitlesController");
  ink::registerComponent<ObjectivesController>("ObjectivesController");
  ink::registerComponent<MainCrosshairController>("MainCrosshairController");
  ink::registerComponent<GameMenuNotificationController>("GameMenuNotificationController");
  ink::registerComponent<CollectableModalController>("CollectableModalController");
  ink::registerComponent<AudioLogModalController>("AudioLogModalController");
}
