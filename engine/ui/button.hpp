#pragma once
// A pressable widget: raises onClick on a left click or submit while interactable.
#include "engine/ui/selectable.hpp"

namespace ink::ui {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  Signal<> onClick;
  void onPointerClick(PointerEventData& data) override;
  void onSubmit() override;

  template <class F>
  static void reflect(F& f) { Selectable::reflect(f); }

 private:
  void press();
};

}  // namespace ink::ui
