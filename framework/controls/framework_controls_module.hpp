#pragma once
// Registers the framework's input-side scene behaviours by their type names.
namespace QEL::Controls {
void installFrameworkControls();
}  // namespace QEL::Controls
