#include "game/menus/game_menus_module.hpp"

#include "engine/scene/component_registry.hpp"
#include "game/menus/menu_button.hpp"
#include "game/menus/menu_item_button.hpp"

void installGameMenus() {
  ink::registerComponent<MenuItemButton>("MenuItemButton");
  ink::registerComponent<MenuButton>("MenuButton");
}
