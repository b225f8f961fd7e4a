/*
 * Looks up the button once in Init, filters callbacks through it, and drops the subscribers on
 * disposal.
 */
#include "framework/ui/base_ui_button.hpp"

#include "framework/core/qel_extensions.hpp"

namespace QEL::UI::Controls {

void BaseUIButton::Init() {
  QELBehaviour::Init();
  Button = ink::Ref<ink::ui::Button>(getComponent<ink::ui::Button>());
}

void BaseUIButton::Raise(const Event& event) {
  // The ref is tested first because the object may have no Button component.
  if (Button && Button->isInteractable()) QEL::Core::QELExtensions::Send(event, *this);
}

void BaseUIButton::OnDisposed() {
  for (Event* e : {&OnDown, &OnUp, &OnClick, &OnSelected, &OnDeselected, &OnEnter, &OnExit}) e->Clear();
  QELBehaviour::OnDisposed();
}

}  // namespace QEL::UI::Controls
