#pragma once
// The quit prompt as a plain scene piece: a backdrop and a panel that the scene's own controls show and hide.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/rect_transform.hpp"

class QuitPrompt : public ink::Behaviour {
 public:
  static constexpr float kDuration = 0.5f;

  ink::Ref<ink::GameObject> Blocker;
  ink::Ref<ink::ui::RectTransform> Visuals;

  void awake() override;
  // The panel grows from nothing with a slight overshoot.
  void Show();
  // The panel shrinks away with a slight pull-back, then both pieces are switched off.
  void Hide();
  void onDestroy() override;

  template <class F>
  static void reflect(F& f) {
    f.field("Blocker", &QuitPrompt::Blocker);
    f.field("Visuals", &QuitPrompt::Visuals);
  }

 private:
  void SetShown(bool shown);
};
