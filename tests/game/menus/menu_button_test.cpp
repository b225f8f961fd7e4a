// A label in the 3D scene used as a button: hovered and pressed through the camera, from a scene file.
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "engine/display/display_module.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_module.hpp"
#include "engine/input/scripted_input.hpp"
#include "engine/physics/physics_module.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/render_module.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/bridge/ui_bridge.hpp"
#include "engine/ui/ui_module.hpp"
#include "engine/core/world.hpp"
#include "game/menus/game_menus_module.hpp"
#include "game/menus/menu_button.hpp"
#include "tests/support/engine_fixture.hpp"

namespace {

// The eye stays at the default position and the sign stands 5 units along z, so a ray through the
// middle of the view meets the box. The label is no raycast target, which leaves the collider as
// the thing the pointer hits. The two colours differ, so the hover can be read from the label.
constexpr const char* kScene = R"({"objects": [
  {"name": "EventSystem", "components": [{"type": "EventSystem"}, {"type": "InputModule"}]},
  {"name": "Eye", "tag": "MainCamera", "components": [{"type": "Camera"}, {"type": "PhysicsRaycaster"}]},
  {"name": "Sign", "position": [0, 0, 5],
   "components": [{"type": "BoxCollider", "m_Size": [2, 1, 0.2]},
                  {"type": "MenuButton", "ButtonLbl": {"ref": "Sign/Canvas/Label"},
                   "PrimaryColor": "#808080", "HoverColor": "#FF0000"}],
   "children": [{"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas", "m_RenderMode": "WorldSpace"}],
                 "children": [{"name": "Label", "components": [{"type": "RectTransform"},
                               {"type": "Text", "m_Text": "Begin", "m_RaycastTarget": false}]}]}]}
]})";

// Subscribes as an object and a member function, so it must outlive the button's use of OnClick.
struct ClickCounter {
  int clicks = 0;
  void HandleClick(MenuButton&, const QEL::Core::EventArgs&) { ++clicks; }
};

class MenuButtonTest : public ink::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The modules go in before the scene is loaded, since the scene names component types from
    // input, physics, UI, rendering and the game menus.
    ink::installInputModule(*engine);
    ink::installDisplayModule(*engine);
    ink::installPhysicsModule(*engine);
    ink::installUiModule(*engine);
    ink::installRenderModule(*engine);
    ink::installUiBridge(*engine);
    installGameMenus();
    script = std::make_shared<ink::ScriptedInput>();
    // From here on the pointer and keys come from the script, and a change to them takes effect in
    // the next frame.
    engine->service<ink::Input>().setSource(script);
    writeContent("Scenes/Sign.scene", kScene);
    ASSERT_TRUE(engine->scenes().loadScene("Sign"));
    frames(1);
    const auto buttons = engine->world().findObjectsOfType<MenuButton>();
    // Stops the setup before front() could be called on an empty list.
    ASSERT_EQ(buttons.size(), 1u);
    button = buttons.front();
    // Gives the physics world the sign's current transform, so the first pointer ray can find the
    // collider without waiting for a physics step.
    engine->service<ink::PhysicsWorld>().syncTransforms();
  }
  glm::vec4 labelColor() const { return button->ButtonLbl->color(); }

  std::shared_ptr<ink::ScriptedInput> script;
  MenuButton* button = nullptr;
  ClickCounter counter;
};

TEST_F(MenuButtonTest, HoverColoursTheLabelAndAPressRaisesOnClick) {
  button->OnClick.Add(&counter, &ClickCounter::HandleClick);
  // The middle of the view, straight at the sign. The hover must show after a single frame.
  script->mousePosition({640, 360});
  frames(1);
  EXPECT_EQ(labelColor(), glm::vec4(1, 0, 0, 1));
  script->press("mouse 0");
  frames(1);
  script->release("mouse 0");
  frames(1);
  // Read after both the press and the release, so a click raised on each of them would count 2 and
  // fail.
  EXPECT_EQ(counter.clicks, 1);
  // Near a corner and off the collider. The label must go back to PrimaryColor, where hex 80 is
  // 128 of 255, about 0.5.
  script->mousePosition({5, 5});
  frames(1);
  EXPECT_EQ(labelColor(), glm::vec4(0x80 / 255.0f, 0x80 / 255.0f, 0x80 / 255.0f, 1));
}

TEST_F(MenuButtonTest, APressWithNoSubscribersOrOffTheColliderDoesNothing) {
  script->mousePosition({640, 360}).press("mouse 0");
  frames(1);
  script->release("mouse 0");
  frames(1);
  // Added only after the first press has ended, so a count of 0 also shows that the earlier click
  // is not delivered late.
  button->OnClick.Add(&counter, &ClickCounter::HandleClick);
  // Now there is a subscriber but the pointer misses the box, the other way for a press to have no
  // effect.
  script->mousePosition({5, 5}).press("mouse 0");
  frames(1);
  EXPECT_EQ(counter.clicks, 0);
}

}  // namespace
