#pragma once
// A UI test with an event system fed by a scripted pointer.
#include <memory>

#include "engine/ui/event_system.hpp"
#include "engine/ui/input_module.hpp"
#include "engine/ui/pointer_source.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace ink::test {

class EventTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    GameObject& object = GameObject::create("EventSystem");
    events = &object.addComponent<ui::EventSystem>();
    module = &object.addComponent<ui::InputModule>();
    pointer = std::make_shared<ui::ScriptedPointerSource>();
    module->setSource(pointer);
  }
  // Presses and releases the left button (or another) at a screen point, a frame each.
  void click(glm::vec2 at, int button = 0) {
    pointer->moveTo(at);
    pointer->press(button);
    frames(1);
    pointer->release(button);
    frames(1);
  }
  void move(glm::vec2 axis) {
    pointer->setMoveAxis(axis);
    frames(1);
    pointer->setMoveAxis({0, 0});
    frames(1);
  }

  ui::EventSystem* events = nullptr;
  ui::InputModule* module = nullptr;
  std::shared_ptr<ui::ScriptedPointerSource> pointer;
};

}  // namespace ink::test
