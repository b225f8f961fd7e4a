/*
 * Builds the world that the framework UI tests run in: engine modules, scripted input, a
 * registered fake hub and two small prefabs. SetUp stops short of creating a UI manager, so a test
 * can choose what exists beforehand. createManager is the usual next step and must run before
 * showPanel, which goes through the manager pointer it sets.
 */
#include "tests/framework/ui/ui_fixture.hpp"

#include "engine/input/input.hpp"
#include "engine/input/input_module.hpp"
#include "engine/render/render_module.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/ui/bridge/ui_bridge.hpp"
#include "engine/ui/ui_module.hpp"
#include "framework/ui/framework_ui_module.hpp"

namespace QEL::UI::test {

void UiFrameworkTest::SetUp() {
  EngineTest::SetUp();
  ink::installInputModule(*engine);
  ink::installUiModule(*engine);
  ink::installRenderModule(*engine);
  ink::installUiBridge(*engine);
  installFrameworkUi();
  // The name must equal the "type" used in the panel prefab below.
  ink::registerComponent<PanelController>("PanelController");
  script = std::make_shared<ink::ScriptedInput>();
  engine->service<ink::Input>().setSource(script);
  hub = std::make_unique<FakeHub>();
  UIHub::Register(hub.get());
  writeContent("UI/Test/Panel.prefab", R"({"name": "Panel", "components": [
    {"type": "Canvas", "m_RenderMode": "ScreenSpaceCamera"}, {"type": "PanelController"}]})");
  // Has no PanelController, so that asking for one on this prefab fails.
  writeContent("UI/Test/Bare.prefab", R"({"name": "Bare", "components": [{"type": "Canvas"}]})");
}

void UiFrameworkTest::TearDown() {
  hub.reset();  // unregisters itself
  EngineTest::TearDown();
}

void UiFrameworkTest::addVisualControls() {
  ink::GameObject& visual = ink::GameObject::create("Visual Controls");
  visual.setTag("UIVisualControls");
  visual.transform().setPosition({0.0f, 0.0f, -1000.0f});
  ink::GameObject& eye = ink::GameObject::create("UI Camera");
  eye.setTag("UICamera");
  // Passing false keeps the camera's local offset of zero, so it takes on the root's z of -1000.
  eye.transform().setParent(&visual.transform(), false);
  camera = &eye.addComponent<ink::Camera>();
}

UIManager& UiFrameworkTest::createManager() {
  // The camera must exist first, because Create looks it up by its tag.
  addVisualControls();
  manager = &UIManager::Create();
  return *manager;
}

}  // namespace QEL::UI::test
