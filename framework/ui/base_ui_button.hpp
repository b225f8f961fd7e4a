/*
 * Receives seven UI callbacks and passes each to its own event through the shared check in Raise.
 * Subscribers get this object as the sender, so one handler can serve several buttons.
 */
#pragma once
// Turns the UI's pointer and selection callbacks on a button into framework events, raised only while the button
// is interactable.
#include "engine/ui/button.hpp"
#include "engine/ui/event_handlers.hpp"
#include "framework/core/qel_behaviour.hpp"
#include "framework/core/qel_event.hpp"

namespace QEL::UI::Controls {

class BaseUIButton : public QEL::Core::QELBehaviour,
                     public ink::ui::IPointerDownHandler,
                     public ink::ui::IPointerUpHandler,
                     public ink::ui::IPointerClickHandler,
                     public ink::ui::ISelectHandler,
                     public ink::ui::IDeselectHandler,
                     public ink::ui::IPointerEnterHandler,
                     public ink::ui::IPointerExitHandler {
 public:
  using Event = QEL::Core::Event<BaseUIButton>;
  Event OnDown, OnUp, OnClick, OnSelected, OnDeselected, OnEnter, OnExit;

  // Filled by Init from the same object; while it is empty, callbacks raise nothing.
  ink::Ref<ink::ui::Button> Button;

  void Init() override;
  void OnDisposed() override;

  void onPointerDown(ink::ui::PointerEventData&) override { Raise(OnDown); }
  void onPointerUp(ink::ui::PointerEventData&) override { Raise(OnUp); }
  void onPointerClick(ink::ui::PointerEventData&) override { Raise(OnClick); }
  void onSelect() override { Raise(OnSelected); }
  void onDeselect() override { Raise(OnDeselected); }
  void onPointerEnter(ink::ui::PointerEventData&) override { Raise(OnEnter); }
  void onPointerExit(ink::ui::PointerEventData&) override { Raise(OnExit); }

 private:
  // Release, exit and deselect pass the same check as the rest, so a button disabled while held or
  // hovered sends no OnUp or OnExit. Listeners should not count on such pairs being complete.
  void Raise(const Event& event);
};

}  // namespace QEL::UI::Controls
