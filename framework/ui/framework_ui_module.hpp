#pragma once
// Registers the framework's UI component types so scene files and templates can name them.
namespace QEL::UI {
void installFrameworkUi();
}  // namespace QEL::UI
