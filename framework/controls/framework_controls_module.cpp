/*
 * Registers the Controls behaviour under its own name, the module's one type.
 */
#include "framework/controls/framework_controls_module.hpp"

#include "engine/scene/component_registry.hpp"
#include "framework/controls/controls.hpp"

namespace QEL::Controls {

void installFrameworkControls() { ink::registerComponent<Controls>("Controls"); }

}  // namespace QEL::Controls
