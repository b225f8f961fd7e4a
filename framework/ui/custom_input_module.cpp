/*
 * Fills the UI module's pointer state each frame: position and scrolling come from the input
 * layer, button states from the module's source. readFrame relies on awake having made sure that a
 * source exists.
 */
#include "framework/ui/custom_input_module.hpp"

#include <memory>

#include "engine/app/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/bridge/input_pointer_source.hpp"

namespace QEL::UI::Controls {

void CustomInputModule::awake() {
  if (!source()) setSource(std::make_shared<ink::ui::InputPointerSource>());
}

void CustomInputModule::GetSelectState(int inputButton, bool wasPressed, bool wasReleased) {
  ink::ui::ButtonFrame& b = buttons_[static_cast<size_t>(inputButton)];
  // Both flags are written on every call, so a press from the last frame does not linger.
  b.pressed = wasPressed;
  b.released = !wasPressed && wasReleased;
}

void CustomInputModule::readFrame() {
  const ink::Input& input = ink::Engine::current().service<ink::Input>();
  const glm::vec2 pointer = input.mousePosition();
  if (!seeded_) {
    // The first frame starts the records where the pointer is, so it reports no jump from the origin.
    for (int id : {ink::ui::kLeftButton, ink::ui::kRightButton, ink::ui::kMiddleButton}) pointerData(id).position = pointer;
    seeded_ = true;
  }
  position_ = pointer;
  scroll_ = input.scrollDelta();
  for (int i = 0; i < 3; ++i) {
    const ink::ui::ButtonFrame b = source()->button(i);
    // Held is copied here because GetSelectState sets only the press and release flags. The index
    // runs from 0 to 2, unlike the negative pointer ids.
    buttons_[static_cast<size_t>(i)].held = b.held;
    GetSelectState(i, b.pressed, b.released);
  }
}

}  // namespace QEL::UI::Controls
