/*
 * Registers the menu components by name and ties one animation event to its handler.
 */
#include "game/menus/game_menus_module.hpp"

#include "engine/animation/animation_event.hpp"
#include "engine/scene/component_registry.hpp"
#include "game/menus/credits_screen_controller.hpp"
#include "game/menus/game_credits.hpp"
#include "game/menus/game_finale_event_relay.hpp"
#include "game/menus/game_menu_controller.hpp"
#include "game/menus/menu_button.hpp"
#include "game/menus/menu_item_button.hpp"
#include "game/menus/quit_prompt.hpp"
#include "game/menus/quit_prompt_controller.hpp"

void installGameMenus() {
  // Each string is the name that data files use for the type, so changing one breaks the files
  // that mention it.
  ink::registerComponent<MenuItemButton>("MenuItemButton");
  ink::registerComponent<MenuButton>("MenuButton");
  ink::registerComponent<GameMenuController>("GameMenuController");
  ink::registerComponent<QuitPromptController>("QuitPromptController");
  ink::registerComponent<QuitPrompt>("QuitPrompt");
  ink::registerComponent<CreditsScreenController>("CreditsScreenController");
  ink::registerComponent<GameCredits>("GameCredits");
  ink::registerComponent<GameFinaleEventRelay>("GameFinaleEventRelay");
  // The event name in the animation must match this string; the method belongs to the relay, not
  // to GameCredits.
  ink::registerAnimationMethod("GameFinale", &GameFinaleEventRelay::GameFinale);
}
