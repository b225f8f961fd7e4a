/*
 * Registers the touch components, loads the axis settings and hooks input sampling into the frame.
 */
#include "engine/input/input_module.hpp"

#include "engine/app/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/component_registry.hpp"

namespace ink {

void installInputModule(Engine& engine) {
  registerComponent<TouchButton>("TouchButton");
  registerComponent<TouchStick>("TouchStick");
  registerComponent<TouchLookPad>("TouchLookPad");
  Input& input = engine.service<Input>();
  input.loadSettings(engine.config().contentRoot / "ProjectSettings" / "InputAxes.json");
  // A second hook would sample twice a frame, and the second pass would wipe out the key-down and
  // key-up edges.
  if (input.frameHook == 0)
    input.frameHook = engine.addHook(Phase::Input, [&engine, &input] { input.sample(engine.time()); }, -1000);
}

}  // namespace ink
