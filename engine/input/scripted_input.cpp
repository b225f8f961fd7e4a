/*
 * Plays scripted input into a DeviceState. The builder methods each queue an Event through add,
 * and poll applies the due ones in insertion order, then drops those that are done. Named axes
 * work differently: their events only change a held value in axes_, which poll writes to the state
 * again on every call. pending_ counts the events still to finish and is what finished() tests.
 */
#include "engine/input/scripted_input.hpp"

#include <algorithm>
#include <stdexcept>

namespace ink {

namespace {
// The name "none" throws as well, because keyFromName maps it to the same Key::None as an unknown
// name.
Key requireKey(std::string_view name) {
  const Key key = keyFromName(name);
  if (key == Key::None) throw std::invalid_argument("ScriptedInput: unknown key '" + std::string(name) + "'");
  return key;
}
}  // namespace

ScriptedInput& ScriptedInput::add(Event event) {
  // Negative moments become 0 and are therefore due at the first poll.
  event.when.at = std::max(event.when.at, 0.0);
  events_.push_back(event);
  ++pending_;
  return *this;
}

ScriptedInput& ScriptedInput::press(std::string_view key, When when) {
  // The key is resolved before add runs, so a bad name throws without changing the timeline.
  return add({Kind::Press, when, requireKey(key)});
}
ScriptedInput& ScriptedInput::release(std::string_view key, When when) {
  return add({Kind::Release, when, requireKey(key)});
}
ScriptedInput& ScriptedInput::tap(std::string_view key, When when) { return add({Kind::Tap, when, requireKey(key)}); }

ScriptedInput& ScriptedInput::axis(std::string name, float value, When when) {
  // Reuses the slot of a name seen before. Slots are only appended, never removed, so the index
  // stored in an event stays valid.
  int slot = 0;
  while (slot < static_cast<int>(axes_.size()) && axes_[slot].first != name) ++slot;
  if (slot == static_cast<int>(axes_.size())) {
    // The limit counts distinct names over the whole script; an axis set back to 0 keeps its slot.
    if (slot == DeviceState::kMaxDirectAxes) throw std::length_error("ScriptedInput: too many named axes");
    axes_.emplace_back(std::move(name), 0.0f);
  }
  Event e{Kind::Axis, when};
  e.index = slot;
  e.value = value;
  return add(e);
}

ScriptedInput& ScriptedInput::stick(GamepadAxis axis, float value, When when) {
  Event e{Kind::Stick, when};
  e.index = static_cast<int>(axis);
  e.value = value;
  return add(e);
}

ScriptedInput& ScriptedInput::connectGamepad(bool connected, When when) {
  Event e{Kind::Gamepad, when};
  // The flag travels in `value`, where apply reads any nonzero number as connected.
  e.value = connected ? 1.0f : 0.0f;
  return add(e);
}

ScriptedInput& ScriptedInput::mouseMove(glm::vec2 delta, When when) {
  Event e{Kind::MouseMove, when};
  e.vector = delta;
  return add(e);
}

ScriptedInput& ScriptedInput::mousePosition(glm::vec2 position, When when) {
  Event e{Kind::MousePosition, when};
  e.vector = position;
  return add(e);
}

ScriptedInput& ScriptedInput::scroll(glm::vec2 delta, When when) {
  Event e{Kind::Scroll, when};
  e.vector = delta;
  return add(e);
}

ScriptedInput& ScriptedInput::touchDown(int finger, glm::vec2 position, When when) {
  Event e{Kind::TouchDown, when};
  e.index = finger;
  e.vector = position;
  return add(e);
}

ScriptedInput& ScriptedInput::touchMove(int finger, glm::vec2 position, When when) {
  Event e{Kind::TouchMove, when};
  e.index = finger;
  e.vector = position;
  return add(e);
}

ScriptedInput& ScriptedInput::touchUp(int finger, When when) {
  Event e{Kind::TouchUp, when};
  e.index = finger;
  return add(e);
}

ScriptedInput& ScriptedInput::screenSize(glm::vec2 size) {
  screen_ = size;
  return *this;
}

bool ScriptedInput::due(const When& when, const InputClock& clock) const {
  // Using >= rather than equality means an event whose frame was skipped still fires at the next
  // poll.
  if (when.kind == When::Kind::Frame) return static_cast<double>(clock.frame) >= when.at;
  // The tolerance absorbs rounding in a summed clock: ten steps of 0.1 add up to slightly less
  // than 1.0, yet an event at 1.0 should fire then.
  return clock.time + 1e-9 >= when.at;
}

void ScriptedInput::apply(Event& e, DeviceState& state, const InputClock& clock) {
  e.done = true;
  switch (e.kind) {
    case Kind::Tap:
      state.setKey(e.key, true);
      // A tap applied in frame 10 becomes a release due at frame 11. The new Event has done =
      // false, so poll keeps it, and returning early leaves pending_ counting it.
      e = Event{Kind::Release, When::frame(clock.frame + 1), e.key};  // the release stays pending
      return;
    case Kind::Press: state.setKey(e.key, true); break;
    case Kind::Release: state.setKey(e.key, false); break;
    case Kind::Axis: axes_[e.index].second = e.value; break;
    case Kind::Stick: state.gamepadAxes[e.index] = e.value; break;
    case Kind::Gamepad: state.gamepadConnected = e.value != 0; break;
    case Kind::MouseMove:
      // Motions due in the same poll add up.
      state.mouseDelta += e.vector;
      state.mousePosition += e.vector;
      break;
    case Kind::MousePosition: state.mousePosition = e.vector; break;
    case Kind::Scroll: state.scrollDelta += e.vector; break;
    case Kind::TouchDown: state.addTouch(e.index, e.vector); break;
    case Kind::TouchMove:
      if (Touch* t = state.findTouch(e.index)) {
        // The delta accumulates over several moves in one poll: from x 10 to 15 and then 18 gives
        // 8. A touch that is still Began keeps that phase, so its start isn't lost, and a move for
        // an unknown finger does nothing.
        t->delta += e.vector - t->position;
        t->position = e.vector;
        if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
      }
      break;
    case Kind::TouchUp:
      // Only the phase changes here; the touch keeps its entry and last position.
      if (Touch* t = state.findTouch(e.index)) t->phase = TouchPhase::Ended;
      break;
  }
  --pending_;
}

void ScriptedInput::poll(DeviceState& state, const InputClock& clock) {
  // Until both dimensions are positive, the size already in the state stands.
  if (screen_.x > 0 && screen_.y > 0) state.screenSize = screen_;
  for (Event& e : events_)
    if (!e.done && due(e.when, clock)) apply(e, state, clock);
  std::erase_if(events_, [](const Event& e) { return e.done; });  // keeps long live-driven runs small
  // An axis at 0 is not written at all, which is how setting 0 lets it go.
  for (const auto& [name, value] : axes_)
    if (value != 0) state.axes.set(name, value);
}

}  // namespace ink
