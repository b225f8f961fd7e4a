/*
 * Checks the bridge that feeds the UI from the input, display and render modules. SetUp installs
 * those modules and the UI before the bridge that joins them, then replaces the input source with
 * a script. Tests change the script, the display or a camera, run a frame where the change needs
 * one, and read the result from the UI's side.
 */
#include <gmock/gmock.h>

#include "engine/core/game_object.hpp"
#include "engine/display/display.hpp"
#include "engine/display/display_module.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_module.hpp"
#include "engine/input/scripted_input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_module.hpp"
#include "engine/ui/bridge/camera_view_of.hpp"
#include "engine/ui/bridge/input_pointer_source.hpp"
#include "engine/ui/bridge/ui_bridge.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/input_module.hpp"
#include "engine/ui/ui_module.hpp"
#include "engine/ui/ui_system.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ink {
namespace {

class UiBridge : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    installInputModule(*engine);
    installDisplayModule(*engine);
    installUiModule(*engine);
    installRenderModule(*engine);
    installUiBridge(*engine);
    Input& input = engine->service<Input>();
    // The axes come from the project's own settings, so a change of bindings there can change the
    // results here. The path starts at the source directory and does not depend on where the test
    // is run.
    input.loadSettings(std::filesystem::path(INKTIDE_SOURCE_DIR) / "content" / "ProjectSettings" / "InputAxes.json");
    script = std::make_shared<ScriptedInput>();
    // The fixture shares ownership of the script with the input module, so tests can go on
    // changing it after handing it over.
    input.setSource(script);
  }
  std::shared_ptr<ScriptedInput> script;
  // Built together with the fixture, before SetUp installs the input module, so it has to look up
  // the input when it is read, not when it is constructed.
  ui::InputPointerSource source;
};

TEST_F(UiBridge, PointerSourceReadsTheInputLayer) {
  script->mousePosition({120, 80}).press("mouse 2").scroll({0, -1});
  frames(1);
  EXPECT_EQ(source.pointerPosition(), glm::vec2(120, 80));
  EXPECT_EQ(source.scrollDelta(), glm::vec2(0, -1));
  const ui::ButtonFrame middle = source.button(2);
  // The frame of the press reports pressed and held together; the frame of the release reports
  // released without held.
  EXPECT_TRUE(middle.pressed && middle.held && !middle.released);
  EXPECT_FALSE(source.button(0).held);
  script->release("mouse 2");
  frames(1);
  EXPECT_TRUE(source.button(2).released);
  EXPECT_FALSE(source.button(2).held);
}

TEST_F(UiBridge, NavigationSubmitAndCancelKeys) {
  script->axis("Horizontal", 1.0f);
  frames(1);
  EXPECT_EQ(source.moveAxis(), glm::vec2(1, 0));
  struct Case {
    const char* key;
    bool submit, cancel;
  };
  for (const Case& c : {Case{"return", true, false}, Case{"space", true, false}, Case{"enter", true, false},
                        Case{"escape", false, true}, Case{"e", false, false}}) {
    script->tap(c.key);
    frames(1);
    EXPECT_EQ(source.submitPressed(), c.submit) << c.key;
    EXPECT_EQ(source.cancelPressed(), c.cancel) << c.key;
    // An extra frame lets the tap run out, so one key's press cannot be counted in the next case.
    frames(1);
  }
}

TEST_F(UiBridge, ScreenSizeFollowsTheDisplayAndModulesWithoutASourceReadInput) {
  engine->service<Display>().setResolution(1024, 768, false);
  GameObject& events = GameObject::create("EventSystem");
  events.addComponent<ui::EventSystem>();
  auto& module = events.addComponent<ui::InputModule>();
  // The module starts without a source. The bridge supplies one during the next frame, which also
  // brings the new resolution to the UI.
  EXPECT_EQ(module.source(), nullptr);
  frames(1);
  EXPECT_EQ(engine->service<ui::UiSystem>().screenSize(), glm::vec2(1024, 768));
  EXPECT_NE(dynamic_cast<ui::InputPointerSource*>(module.source()), nullptr);
}

TEST_F(UiBridge, CameraViewFollowsTheCamera) {
  GameObject& object = GameObject::create("Eye");
  auto& camera = object.addComponent<Camera>();
  camera.fieldOfView = 45.0f;
  camera.aspectOverride = 2.0f;
  camera.nearClipPlane = 0.5f;
  ui::CameraProvider provider = ui::cameraProviderOf(camera);
  // The camera moves after the provider was made, so the view must be read from the camera when
  // the provider is called, not copied beforehand.
  object.transform().setPosition({1, 2, -30});
  const ui::CameraView view = provider();
  EXPECT_EQ(view.position, glm::vec3(1, 2, -30));
  EXPECT_FLOAT_EQ(view.fieldOfView, 45.0f);
  EXPECT_FLOAT_EQ(view.aspect, 2.0f);
  EXPECT_FLOAT_EQ(view.nearClip, 0.5f);
  // The object is gone after the frame, and the provider outlives it. It then has to return a
  // default view instead of reading the dead camera.
  destroy(object);
  frames(1);
  EXPECT_EQ(provider(), ui::CameraView{});
}

}  // namespace
}  // namespace ink
