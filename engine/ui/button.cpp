/*
 * A left click and a submit both go through press(), which checks state before raising onClick.
 */
#include "engine/ui/button.hpp"

namespace ink::ui {

void Button::press() {
  if (isActiveAndEnabled() && isInteractable()) onClick();
}
void Button::onPointerClick(PointerEventData& data) {
  if (data.pointerId == kLeftButton) press();
}
void Button::onSubmit() { press(); }

}  // namespace ink::ui
