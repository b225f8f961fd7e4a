/*
 * Fetches the display service from the engine, binds it, then loads quality levels from the
 * content root.
 */
#include "engine/display/display_module.hpp"

#include "engine/display/display.hpp"

namespace ink {

void installDisplayModule(Engine& engine) {
  Display& display = engine.service<Display>();
  display.bind(engine);
  display.loadQualitySettings(engine.config().contentRoot / "ProjectSettings" / "QualitySettings.json");
}

}  // namespace ink
