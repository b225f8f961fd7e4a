/*
 * Answers the UI's pointer, scroll and navigation queries straight from the engine's input service
 * and keeps no state between calls. Without an engine or service, positions and axes read zero and
 * buttons and keys read as not pressed.
 */
#include "engine/ui/bridge/input_pointer_source.hpp"

#include "engine/app/engine.hpp"
#include "engine/input/input.hpp"

namespace ink::ui {
namespace {
// Looked up each time: the source may outlive one engine in tests, and a missing service reads as no input.
const Input* input() {
  Engine* engine = Engine::tryCurrent();
  return engine ? engine->findService<Input>() : nullptr;
}
// Asking hasAxis first makes an axis that isn't set up read as zero, so navigation stays still.
float axis(const Input& in, const char* name) { return in.hasAxis(name) ? in.getAxisRaw(name) : 0.0f; }
}  // namespace

glm::vec2 InputPointerSource::pointerPosition() const {
  const Input* in = input();
  return in ? in->mousePosition() : glm::vec2(0.0f);
}

ButtonFrame InputPointerSource::button(int index) const {
  const Input* in = input();
  if (!in) return {};
  // Filled by position: down, up, then held. The order has to match the fields of ButtonFrame.
  return {in->getMouseButtonDown(index), in->getMouseButtonUp(index), in->getMouseButton(index)};
}

glm::vec2 InputPointerSource::scrollDelta() const {
  const Input* in = input();
  return in ? in->scrollDelta() : glm::vec2(0.0f);
}

glm::vec2 InputPointerSource::moveAxis() const {
  const Input* in = input();
  return in ? glm::vec2(axis(*in, "Horizontal"), axis(*in, "Vertical")) : glm::vec2(0.0f);
}

bool InputPointerSource::submitPressed() const {
  const Input* in = input();
  return in && (in->getKeyDown("return") || in->getKeyDown("space") || in->getKeyDown("enter"));
}

bool InputPointerSource::cancelPressed() const {
  const Input* in = input();
  return in && in->getKeyDown("escape");
}

}  // namespace ink::ui
