#pragma once
// Mirrors a plain UI text into the rich text label on its own object, once, before its first frame.
#include "engine/core/component.hpp"
#include "engine/ui/text.hpp"

namespace QEL::UI::Controls {

class CopyUGUIText : public ink::Behaviour {
 public:
  ink::Ref<ink::ui::Text> m_Text;

  void awake() override;
  void start() override;

  template <class F>
  static void reflect(F& f) {
    f.field("m_Text", &CopyUGUIText::m_Text);
  }

 private:
  ink::Ref<ink::ui::Text> label_;
};

}  // namespace QEL::UI::Controls
