#pragma once
// A button made of a text label placed in the 3D scene: its object's collider is hovered and pressed through a
// camera's physics raycaster, and the label takes the hover colour while the pointer is over it.
#include <glm/vec4.hpp>

#include "engine/core/component.hpp"
#include "engine/ui/event_handlers.hpp"
#include "engine/ui/text.hpp"
#include "framework/core/qel_event.hpp"

class MenuButton : public ink::Behaviour,
                   public ink::ui::IPointerDownHandler,
                   public ink::ui::IPointerEnterHandler,
                   public ink::ui::IPointerExitHandler {
 public:
  QEL::Core::Event<MenuButton> OnClick;

  ink::Ref<ink::ui::Text> ButtonLbl;
  glm::vec4 PrimaryColor{1.0f, 1.0f, 1.0f, 1.0f};
  glm::vec4 HoverColor{1.0f, 0.92f, 0.016f, 1.0f};

  void onPointerDown(ink::ui::PointerEventData&) override;
  void onPointerEnter(ink::ui::PointerEventData&) override;
  void onPointerExit(ink::ui::PointerEventData&) override;

  template <class F>
  static void reflect(F& f) {
    f.field("ButtonLbl", &MenuButton::ButtonLbl);
    f.field("PrimaryColor", &MenuButton::PrimaryColor);
    f.field("HoverColor", &MenuButton::HoverColor);
  }

 private:
  void SetLabelColor(const glm::vec4& color);
};
