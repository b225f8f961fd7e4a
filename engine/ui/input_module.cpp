/*
 * Reads one frame from the pointer source and sends it on as events, navigation first and then the
 * pointers. The three button slots share one position and one hovered object, but each keeps its
 * own press and drag state between frames. Enter and exit come before presses, and a button's
 * press or release comes before its drag. The source's frame is ended last, because navigation
 * still reads the source directly.
 */
#include "engine/ui/input_module.hpp"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/app/engine.hpp"
#include "engine/ui/event_system.hpp"

namespace ink::ui {
namespace {
MoveDirection directionOf(glm::vec2 axis) {
  constexpr float kDeadZone = 0.5f;
  // An axis at exactly 0.5 counts as a move, while (0.4, 0.4) doesn't. Equal tilts go vertical, so
  // (0.7, 0.7) is Up.
  if (std::abs(axis.x) < kDeadZone && std::abs(axis.y) < kDeadZone) return MoveDirection::None;
  if (std::abs(axis.x) > std::abs(axis.y)) return axis.x > 0 ? MoveDirection::Right : MoveDirection::Left;
  return axis.y > 0 ? MoveDirection::Up : MoveDirection::Down;
}
float now() { return Engine::current().time().unscaledTime(); }
}  // namespace

void InputModule::process(EventSystem& events) {
  if (!source_) return;
  readFrame();
  if (events.sendNavigationEvents) processNavigation(events);
  processPointers(events);
  source_->endFrame();
}

void InputModule::readFrame() {
  for (int i = 0; i < 3; ++i) buttons_[i] = source_->button(i);
  position_ = source_->pointerPosition();
  scroll_ = source_->scrollDelta();
}

void InputModule::processNavigation(EventSystem& events) {
  const glm::vec2 axis = source_->moveAxis();
  const MoveDirection dir = directionOf(axis);
  bool send = false;
  if (dir != MoveDirection::None) {
    // With the default settings, a direction held from 2.0 s is sent at once, again from 2.5 s and
    // then about every 0.1 s. A change of direction, also from None, doesn't wait.
    if (dir != lastMove_) {
      send = true;
      nextRepeat_ = now() + repeatDelay;
    } else if (now() >= nextRepeat_) {
      send = true;
      nextRepeat_ = now() + 1.0f / std::max(repeatRate, 0.01f);
    }
  }
  lastMove_ = dir;
  GameObject* selected = events.selectedGameObject();
  if (send) {
    // With nothing selected, the first move only picks the starting object.
    if (!selected && events.firstSelected()) {
      events.setSelectedGameObject(events.firstSelected());
    } else {
      AxisEventData data{dir, axis};
      execute<IMoveHandler>(selected, [&](IMoveHandler& h) { h.onMove(data); });
    }
  }
  // Read again because the move may have changed the selection, and submit and cancel go to the
  // new object.
  selected = events.selectedGameObject();
  if (source_->submitPressed()) execute<ISubmitHandler>(selected, [](ISubmitHandler& h) { h.onSubmit(); });
  if (source_->cancelPressed()) execute<ICancelHandler>(selected, [](ICancelHandler& h) { h.onCancel(); });
}

void InputModule::processPointers(EventSystem& events) {
  events.raycastAll(position_, hits_);
  GameObject* over = hovered();
  for (auto& d : pointers_) {
    d.delta = position_ - d.position;
    d.position = position_;
    d.scrollDelta = {0, 0};
  }
  // Only slot 0 carries the scroll, and scroll handlers are given that slot's data.
  pointers_[0].scrollDelta = scroll_;
  handleEnterExit(pointers_[0], over);
  for (int i = 0; i < 3; ++i) {
    processPress(events, pointers_[i], buttons_[i], over);
    processDrag(events, pointers_[i], buttons_[i]);
  }
  if (scroll_ != glm::vec2(0.0f))
    executeHierarchy<IScrollHandler>(over, [&](IScrollHandler& h) { h.onScroll(pointers_[0]); });
}

void InputModule::handleEnterExit(PointerEventData& data, GameObject* target) {
  GameObject* old = data.pointerEnter.get();
  if (old == target) return;
  // Finds the nearest ancestor both objects share. Moving between two children of one button exits
  // the first and enters the second, while the button hears nothing. With no shared ancestor, or
  // one side null, the chains run up to the root.
  Transform* common = nullptr;
  if (old && target)
    for (Transform* t = &target->transform(); t && !common; t = t->parent())
      for (Transform* o = &old->transform(); o; o = o->parent())
        if (o == t) {
          common = t;
          break;
        }
  for (Transform* t = old ? &old->transform() : nullptr; t && t != common; t = t->parent())
    execute<IPointerExitHandler>(&t->gameObject(), [&](IPointerExitHandler& h) { h.onPointerExit(data); });
  // Set between the two passes: exit handlers still see the old object, enter handlers the new
  // one.
  data.pointerEnter = target;
  for (Transform* t = target ? &target->transform() : nullptr; t && t != common; t = t->parent())
    execute<IPointerEnterHandler>(&t->gameObject(), [&](IPointerEnterHandler& h) { h.onPointerEnter(data); });
}

void InputModule::processPress(EventSystem& events, PointerEventData& d, const ButtonFrame& button, GameObject* over) {
  if (button.pressed) {
    d.eligibleForClick = true;
    d.dragging = false;
    d.used = false;
    d.pressPosition = d.position;
    if (d.pointerId == kLeftButton && events.selectedGameObject() != findHandler<ISelectHandler>(over))
      events.setSelectedGameObject(nullptr);
    GameObject* press = executeHierarchy<IPointerDownHandler>(over, [&](IPointerDownHandler& h) { h.onPointerDown(d); });
    // An object that handles clicks but not presses still becomes the press target, or the release
    // could not match it as a click.
    if (!press) press = findHandler<IPointerClickHandler>(over);
    const float t = now();
    d.clickCount = press && press == d.pointerPress.get() && t - d.clickTime < 0.3f ? d.clickCount + 1 : 1;
    d.clickTime = t;
    d.pointerPress = press;
    d.rawPointerPress = over;
    d.pointerDrag = findHandler<IDragHandler>(over);
  }
  if (button.released) {
    GameObject* press = d.pointerPress.get();
    execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.onPointerUp(d); });
    GameObject* click = findHandler<IPointerClickHandler>(over);
    // A click needs the same object at press and release with no drag in between. Starting a drag
    // clears eligibleForClick, so its release offers a drop.
    if (press && press == click && d.eligibleForClick)
      execute<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.onPointerClick(d); });
    else if (d.dragging)
      executeHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.onDrop(d); });
    if (d.dragging) execute<IEndDragHandler>(d.pointerDrag.get(), [&](IEndDragHandler& h) { h.onEndDrag(d); });
    d.eligibleForClick = false;
    d.dragging = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    d.pointerDrag = nullptr;
  }
}

void InputModule::processDrag(EventSystem& events, PointerEventData& d, const ButtonFrame& button) {
  GameObject* drag = d.pointerDrag.get();
  if (!button.held || !drag) return;
  if (!d.dragging && glm::length(d.position - d.pressPosition) >= events.dragThreshold) {
    execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.onBeginDrag(d); });
    d.dragging = true;
    // When a different object takes the drag, the pressed one gets its up event now and is
    // forgotten, so the release doesn't send it a second one.
    if (GameObject* press = d.pointerPress.get(); press && press != drag) {
      execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.onPointerUp(d); });
      d.pointerPress = nullptr;
    }
    d.eligibleForClick = false;
  }
  // Also runs in the frame that starts the drag; a pointer at rest sends nothing.
  if (d.dragging && d.delta != glm::vec2(0.0f)) execute<IDragHandler>(drag, [&](IDragHandler& h) { h.onDrag(d); });
}

}  // namespace ink::ui
