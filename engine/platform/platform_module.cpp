/*
 * Registers the Platform service and ties three of its methods to phases of the engine's frame.
 */
#include "engine/platform/platform_module.hpp"

#include "engine/app/engine.hpp"
#include "engine/platform/platform.hpp"

namespace ink {

void installPlatformModule(Engine& engine) {
  // A second call would otherwise add the hooks again and present each frame twice.
  if (engine.findService<Platform>()) return;
  Platform& platform = engine.service<Platform>();
  platform.bind(engine);
  engine.addHook(Phase::Input, [&platform] { platform.afterInput(); }, 1000);
  engine.addHook(Phase::Render, [&platform] { platform.beginRender(); }, -1000);
  engine.addHook(Phase::EndOfFrame, [&platform] { platform.endFrame(); }, 1000);
}

}  // namespace ink
