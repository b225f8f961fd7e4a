/*
 * Runs one frame of input from device to queries. The source fills device_, the raw view is
 * updated from it alone, then the touch rig and the gamepad mapping are added on top for the
 * inherited merged view. Both views hold pointers to this object's settings and device state.
 */
#include "engine/input/input.hpp"

#include <algorithm>

#include <glm/common.hpp>

namespace ink {

Input::Input() {
  controls_.reserve(16);
  // Points both views at this object's own members, so queries work before any settings are
  // loaded.
  configure({});
}

void Input::setSource(std::shared_ptr<InputSource> source) {
  source_ = std::move(source);
  applyCursor();
}

void Input::configure(InputSettings settings) {
  settings_ = std::move(settings);
  // The views index into settings_, so both are rebuilt after each replacement.
  InputView::configure(settings_, device_);
  raw_.configure(settings_, device_);
}

void Input::setCursorLock(CursorLockMode mode) {
  if (mode == cursorLock_) return;
  cursorLock_ = mode;
  applyCursor();
}

void Input::setCursorVisible(bool visible) {
  if (visible == cursorVisible_) return;
  cursorVisible_ = visible;
  applyCursor();
}

void Input::applyCursor() {
  if (source_) source_->applyCursor(cursorLock_, cursorVisible_);
}

void Input::addControl(TouchControl& control) {
  if (std::find(controls_.begin(), controls_.end(), &control) == controls_.end()) controls_.push_back(&control);
}

void Input::removeControl(TouchControl& control) { std::erase(controls_, &control); }

void Input::runTouchRig() {
  for (TouchControl* c : controls_) c->beginFrame();
  // Keeps the division below from dividing by zero when the window has no size.
  const glm::vec2 screen = glm::max(device_.screenSize, glm::vec2(1.0f));
  for (int i = 0; i < device_.touchCount; ++i) {
    const Touch& t = device_.touches[i];
    if (t.phase == TouchPhase::Began) {
      // Searched from the back so that the control added last wins; one that already has a finger
      // is passed over.
      for (auto it = controls_.rbegin(); it != controls_.rend(); ++it)
        if (!(*it)->isHeld() && (*it)->contains(t.position / screen)) {
          (*it)->grab(t, screen);
          break;
        }
      continue;
    }
    for (TouchControl* c : controls_) {
      if (c->finger() != t.id) continue;
      // Follow comes before release so that the control still sees the touch's final position.
      c->follow(t);
      if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) c->release();
    }
  }
  touchOutput_.clear();
  for (const TouchControl* c : controls_) c->contribute(touchOutput_);
}

void Input::sample(const Time& time) {
  device_.beginFrame();
  const InputClock clock{time.frameCount(), time.unscaledTime(), time.unscaledDeltaTime()};
  if (source_) source_->poll(device_, clock);
  const float dt = time.unscaledDeltaTime();
  const KeyBits keys = device_.frameKeys();
  // Must precede the merging below: this view gets the device keys and axes without the rig.
  raw_.update(keys, device_.axes.items.data(), device_.axes.count, dt);

  runTouchRig();
  KeyBits merged = keys | touchOutput_.keys;
  // Tests the device keys, not the merged set, so mappings don't chain: a key pressed by one
  // mapping does not trigger another.
  for (const auto& [button, key] : settings_.gamepadKeys)
    if (keys.test(keyIndex(button))) merged.set(keyIndex(key));
  mergedAxes_.clear();
  for (int i = 0; i < device_.axes.count; ++i) mergedAxes_.set(device_.axes.items[i].name, device_.axes.items[i].value);
  for (int i = 0; i < touchOutput_.axes.count; ++i)
    mergedAxes_.set(touchOutput_.axes.items[i].name, touchOutput_.axes.items[i].value);
  InputView::update(merged, mergedAxes_.items.data(), mergedAxes_.count, dt);
}

}  // namespace ink
