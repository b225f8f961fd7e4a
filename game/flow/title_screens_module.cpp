/*
 * Binds the splash and title controllers to strings in the component registry; each string equals
 * its class name.
 */
#include "game/flow/title_screens_module.hpp"

#include "engine/scene/component_registry.hpp"
#include "game/flow/splash_screen_controller.hpp"
#include "game/flow/title_screen_controller.hpp"

void installTitleScreens() {
  ink::registerComponent<SplashScreenController>("SplashScreenController");
  ink::registerComponent<TitleScreenController>("TitleScreenController");
}
