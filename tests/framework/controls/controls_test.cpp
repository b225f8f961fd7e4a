/*
 * Loads a scene from JSON and checks that a component's reference to another object's component is
 * resolved.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/render/render_module.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/controls/controls.hpp"
#include "framework/controls/framework_controls_module.hpp"
#include "tests/support/engine_fixture.hpp"

namespace QEL::Controls {
namespace {

using ControlsTest = ink::test::EngineTest;

TEST_F(ControlsTest, AScenePlacesItWithTheGameCamerasAmbientOcclusion) {
  // Both installs come before the load, because the scene names its component types as strings
  // that have to be known by then.
  ink::installRenderModule(*engine);
  installFrameworkControls();
  writeContent("Scenes/Rig.scene", R"({"objects": [
    {"name": "Main Camera", "components": [{"type": "Camera"}, {"type": "AmbientOcclusion"}]},
    {"name": "Controls", "components": [{"type": "Controls", "occlusion": {"ref": "Main Camera",
                                                                          "component": "AmbientOcclusion"}}]}]})");
  engine->scenes().loadSceneImmediately("Rig");
  const Controls* controls = ink::GameObject::find("Controls")->getComponent<Controls>();
  ASSERT_NE(controls, nullptr);
  // Compares addresses: the reference must lead to the very component on the camera, found by
  // object name and component type.
  EXPECT_EQ(controls->occlusion.get(), ink::GameObject::find("Main Camera")->getComponent<ink::AmbientOcclusion>());
}

}  // namespace
}  // namespace QEL::Controls
