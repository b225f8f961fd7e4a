/*
 * Runs a menu item through two states, armed and selected. Init and Deselect restore the normal
 * colour and attach the pointer handlers; a click detaches them, highlights the label and reports
 * the choice.
 */
#include "game/menus/menu_item_button.hpp"

#include "framework/core/qel_extensions.hpp"

using QEL::UI::Controls::BaseUIButton;

void MenuItemButton::Init(const MenuItemButtonDataVO& vo) {
  if (m_Label) m_Label->setText(vo.Label);
  SetLabelColor(m_NormalColor);
  m_Callback = vo.Callback;
  Arm();
}

void MenuItemButton::Deselect() {
  SetLabelColor(m_NormalColor);
  Arm();
}

void MenuItemButton::OnDisposed() {
  Disarm();
  m_Callback = nullptr;
  OnSelected.Clear();
  QELBehaviour::OnDisposed();
}

void MenuItemButton::HandleButtonOnClick(BaseUIButton&, const QEL::Core::EventArgs&) {
  // Detaching comes first so that a listener or the callback may call Deselect and leave the item
  // armed. It also removes the exit handler, which would otherwise drop the highlight when the
  // pointer leaves.
  Disarm();
  SetLabelColor(m_HighlightedColor);
  QEL::Core::QELExtensions::Send(OnSelected, *this);
  if (m_Callback) m_Callback();
}

void MenuItemButton::HandleButtonOnEnter(BaseUIButton&, const QEL::Core::EventArgs&) { SetLabelColor(m_HighlightedColor); }
void MenuItemButton::HandleButtonOnExit(BaseUIButton&, const QEL::Core::EventArgs&) { SetLabelColor(m_NormalColor); }

// The listeners are attached at most once, whatever order Init, clicks and Deselect come in.
void MenuItemButton::Arm() {
  if (armed_ || !m_Button) return;
  m_Button->OnClick.Add(this, &MenuItemButton::HandleButtonOnClick);
  m_Button->OnEnter.Add(this, &MenuItemButton::HandleButtonOnEnter);
  m_Button->OnExit.Add(this, &MenuItemButton::HandleButtonOnExit);
  armed_ = true;
}

void MenuItemButton::Disarm() {
  if (!armed_) return;
  // Cleared even when the button is already gone, so the flag never claims handlers that no longer
  // exist.
  armed_ = false;
  if (!m_Button) return;
  m_Button->OnClick.Remove(this, &MenuItemButton::HandleButtonOnClick);
  m_Button->OnEnter.Remove(this, &MenuItemButton::HandleButtonOnEnter);
  m_Button->OnExit.Remove(this, &MenuItemButton::HandleButtonOnExit);
}

void MenuItemButton::SetLabelColor(const glm::vec4& color) {
  if (m_Label) m_Label->setColor(color);
}
