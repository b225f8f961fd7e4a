#pragma once
// Boots the shipped content headless, as the program does, with a scripted input device and helpers to find the
// screens in their layers and to point and click at them through the UI event system.
#include <cmath>
#include <string_view>

#include "engine/scene/scene_manager.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/ui_system.hpp"
#include "framework/ui/ui_manager.hpp"
#include "tests/game/support/game_fixture.hpp"

class ScreensTest : public GameTest {
 protected:
  void boot(std::string_view scene = "InitializeGame") {
    ASSERT_TRUE(engine->scenes().loadScene(scene));
    frames(2);
  }
  void seconds(double s) { frames(static_cast<int>(std::lround(s * 60.0))); }

  // The first live screen of type T in a layer, or null.
  template <class T>
  static T* shown(std::string_view layer) {
    QEL::UI::UIManager* manager = hub().UIManager.get();
    if (!manager) return nullptr;
    for (ink::Transform* child : manager->Layer(layer).node().children())
      if (T* c = child->gameObject().getComponent<T>(); c && !c->IsDisposed && !child->gameObject().isDestroyRequested())
        return c;
    return nullptr;
  }

  // The screen pixel at the centre of a graphic's rect, as the last UI update placed it (its corners are in the
  // root rect's own space, which canvas units count from its lower-left corner).
  static glm::vec2 centreOf(const ink::ui::Graphic& graphic) {
    const glm::vec2* c = graphic.canvasCorners();
    ink::ui::Canvas& root = graphic.canvas()->rootCanvas();
    const glm::vec2 middle = (c[0] + c[2]) * 0.5f - root.rectTransform().rect().min;
    return root.canvasToScreen(middle);
  }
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
