/*
 * Ties each UI component type to the name that scene data uses for it. It has to run before a
 * scene or template that names one of these types is loaded.
 */
#include "framework/ui/framework_ui_module.hpp"

#include "engine/scene/component_registry.hpp"
#include "framework/ui/base_ugui_dropdown.hpp"
#include "framework/ui/base_ui_button.hpp"
#include "framework/ui/base_ui_controller.hpp"
#include "framework/ui/copy_ugui_text.hpp"
#include "framework/ui/custom_input_module.hpp"
#include "framework/ui/ui_layer.hpp"
#include "framework/ui/ui_manager.hpp"

namespace QEL::UI {

void installFrameworkUi() {
  using namespace QEL::UI::Controls;
  // The strings are what the files refer to, so renaming a class must leave its string alone.
  ink::registerComponent<UIManager>("UIManager");
  ink::registerComponent<UILayer>("UILayer");
  ink::registerComponent<BaseUIController>("BaseUIController");
  ink::registerComponent<BaseUIButton>("BaseUIButton");
  ink::registerComponent<BaseUGUIDropdown>("BaseUGUIDropdown");
  ink::registerComponent<CopyUGUIText>("CopyUGUIText");
  ink::registerComponent<CustomInputModule>("CustomInputModule");
}

}  // namespace QEL::UI
