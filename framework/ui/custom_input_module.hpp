#pragma once
// The UI's input module fed by the engine's input layer: the pointer position and scrolling come from it, so that
// whatever drives that layer's pointer (virtual cursors, touch) reaches the UI; the three mouse buttons (pointer
// ids -1, -2, -3) keep the standard handling.
#include "engine/ui/input_module.hpp"

namespace QEL::UI::Controls {

class CustomInputModule : public ink::ui::InputModule {
 public:
  // Without a source of its own the module reads the input layer's buttons too.
  void awake() override;

  // Button `inputButton`'s state this frame: pressed when `wasPressed`, else released when `wasReleased`, else
  // unchanged.
  void GetSelectState(int inputButton, bool wasPressed, bool wasReleased);

 protected:
  void readFrame() override;

 private:
  bool seeded_ = false;
};

}  // namespace QEL::UI::Controls
