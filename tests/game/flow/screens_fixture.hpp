#pragma once
// Boots the shipped content headless, as the program does, with a scripted input device and helpers to find the
// screens in their layers and to point and click at them through the UI event system.
#include <cmath>
#include <string_view>

#include "engine/scene/scene_manager.hpp"
#include "engine/ui/ui_system.hpp"
#include "tests/game/support/game_fixture.hpp"
#include "tests/game/support/screens.hpp"

class ScreensTest : public GameTest {
 protected:
  void boot(std::string_view scene = "InitializeGame") {
    ASSERT_TRUE(engine->scenes().loadScene(scene));
    frames(2);
  }
  void seconds(double s) { frames(static_cast<int>(std::lround(s * 60.0))); }

  template <class T>
  static T* shown(std::string_view layer) {
    return shownIn<T>(layer);
  }
  static glm::vec2 centreOf(const ink::ui::Graphic& graphic) { return screenCentreOf(graphic); }
  void pointAt(const ink::ui::Graphic& graphic) {
    script->mousePosition(centreOf(graphic));
    frames(1);
  }
  void click(const ink::ui::Graphic& graphic) {
    script->mousePosition(centreOf(graphic)).press("mouse 0");
    frames(1);
    script->release("mouse 0");
    frames(1);
  }
};
