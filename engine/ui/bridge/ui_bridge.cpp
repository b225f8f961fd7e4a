/*
 * Connects the UI to the engine: registers the physics raycaster component and adds an input hook
 * that passes on the display size and supplies input modules with a shared pointer source.
 */
#include "engine/ui/bridge/ui_bridge.hpp"

#include <memory>

#include "engine/app/engine.hpp"
#include "engine/display/display.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/ui/bridge/input_pointer_source.hpp"
#include "engine/ui/bridge/physics_raycaster.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/input_module.hpp"
#include "engine/ui/ui_system.hpp"

namespace ink {

void installUiBridge(Engine& engine) {
  registerComponent<ui::PhysicsRaycaster>("PhysicsRaycaster");
  auto source = std::make_shared<ui::InputPointerSource>();
  // After the input service has sampled the frame (order -1000), before behaviours update and raycast.
  engine.addHook(Phase::Input, [&engine, source] {
    ui::UiSystem& ui = engine.service<ui::UiSystem>();
    // A display without an area is ignored, so the UI keeps its last usable size.
    if (const Display* display = engine.findService<Display>(); display && display->width() > 0 && display->height() > 0) {
      const glm::vec2 screen(float(display->width()), float(display->height()));
      if (ui.screenSize() != screen) ui.setScreenSize(screen);
    }
    // Checked each time the hook runs, so event systems added later get the source too. A module
    // that already has one keeps it.
    for (ui::EventSystem* events : ui.eventSystems)
      for (const auto& c : events->gameObject().components())
        if (auto* module = dynamic_cast<ui::InputModule*>(c.get()); module && !module->source()) module->setSource(source);
  }, -500);
}

}  // namespace ink
