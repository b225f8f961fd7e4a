#pragma once
// A standard dropdown with its two labels, wired in the scene: the caption showing the chosen option and the one
// the option rows copy. Screens set the options, the value and the caption themselves.
#include "engine/core/component.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/text.hpp"

namespace QEL::UI::Controls {

class BaseUGUIDropdown : public ink::Behaviour {
 public:
  ink::Ref<ink::ui::Text> CaptionText;
  ink::Ref<ink::ui::Text> ItemText;
  ink::Ref<ink::ui::Dropdown> Dropdown;

  template <class F>
  static void reflect(F& f) {
    f.field("CaptionText", &BaseUGUIDropdown::CaptionText);
    f.field("ItemText", &BaseUGUIDropdown::ItemText);
    f.field("Dropdown", &BaseUGUIDropdown::Dropdown);
  }
};

}  // namespace QEL::UI::Controls
