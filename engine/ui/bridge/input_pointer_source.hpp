#pragma once
// The UI's pointer source over the engine's merged input layer: the mouse (or what drives it), its three buttons,
// scrolling, navigation from the "Horizontal"/"Vertical" axes, submit and cancel keys.
#include "engine/ui/pointer_source.hpp"

namespace ink::ui {

class InputPointerSource : public PointerSource {
 public:
  glm::vec2 pointerPosition() const override;
  ButtonFrame button(int index) const override;
  glm::vec2 scrollDelta() const override;
  glm::vec2 moveAxis() const override;
  bool submitPressed() const override;
  bool cancelPressed() const override;
};

}  // namespace ink::ui
