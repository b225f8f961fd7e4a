/*
 * Declares a menu entry that joins a label, a button and an action. Init fills it from a data
 * object and makes it respond to the pointer, a click makes it stop, and Deselect makes it respond
 * again. Arm and Disarm keep armed_ in step with the attached handlers.
 */
#pragma once
// One item of a menu list: highlights under the pointer, and once clicked stays highlighted and ignores the pointer
// until the list deselects it.
#include <functional>

#include <glm/vec4.hpp>

#include "engine/ui/text.hpp"
#include "framework/core/qel_behaviour.hpp"
#include "framework/core/qel_event.hpp"
#include "framework/ui/base_ui_button.hpp"
#include "game/menus/menu_item_button_data_vo.hpp"

class MenuItemButton : public QEL::Core::QELBehaviour {
 public:
  // Raised on a click before m_Callback runs, when the item is already disarmed.
  QEL::Core::Event<MenuItemButton> OnSelected;

  ink::Ref<ink::ui::Text> m_Label;
  ink::Ref<QEL::UI::Controls::BaseUIButton> m_Button;
  glm::vec4 m_NormalColor{1.0f, 1.0f, 1.0f, 1.0f};
  glm::vec4 m_HighlightedColor{1.0f, 0.92f, 0.016f, 1.0f};

  QEL::UI::Controls::BaseUIButton* Button() const { return m_Button.get(); }
  bool IsArmed() const { return armed_; }

  void Init(const MenuItemButtonDataVO& vo);
  void Deselect();
  void OnDisposed() override;

  // Pointer handlers of the button.
  void HandleButtonOnClick(QEL::UI::Controls::BaseUIButton&, const QEL::Core::EventArgs&);
  void HandleButtonOnEnter(QEL::UI::Controls::BaseUIButton&, const QEL::Core::EventArgs&);
  void HandleButtonOnExit(QEL::UI::Controls::BaseUIButton&, const QEL::Core::EventArgs&);

  template <class F>
  static void reflect(F& f) {
    f.field("m_Label", &MenuItemButton::m_Label);
    f.field("m_Button", &MenuItemButton::m_Button);
    f.field("m_NormalColor", &MenuItemButton::m_NormalColor);
    f.field("m_HighlightedColor", &MenuItemButton::m_HighlightedColor);
  }

 private:
  using QELBehaviour::Init;
  void Arm();
  void Disarm();
  void SetLabelColor(const glm::vec4& color);

  // A copy taken in Init, so it does not follow later changes to the data object; may be empty.
  std::function<void()> m_Callback;
  bool armed_ = false;
};
