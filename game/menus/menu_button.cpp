/*
 * Turns pointer events into clicks and label colours; a click fires on the press, without waiting
 * for the release.
 */
#include "game/menus/menu_button.hpp"

void MenuButton::onPointerDown(ink::ui::PointerEventData&) {
  if (OnClick.HasSubscribers()) OnClick.Invoke(*this);
}

void MenuButton::onPointerEnter(ink::ui::PointerEventData&) { SetLabelColor(HoverColor); }

void MenuButton::onPointerExit(ink::ui::PointerEventData&) { SetLabelColor(PrimaryColor); }

void MenuButton::SetLabelColor(const glm::vec4& color) {
  if (ink::ui::Text* label = ButtonLbl.get()) label->setColor(color);
}
