/*
 * Answers key, axis, button and touch queries for one layer. configure groups the axis entries by
 * name; update then runs once per frame, keeping the previous keys for edge detection and storing
 * one smoothed and one raw reading per group. The queries mostly look up these stored results, so
 * asking several times in a frame gives the same answer.
 */
#include "engine/input/input_view.hpp"

#include <cmath>
#include <stdexcept>

#include "engine/input/axis_math.hpp"
#include "engine/log/log.hpp"

namespace ink {

// Stand in until configure is called, so a fresh view reads an empty device instead of following a
// null pointer.
const DeviceState InputView::kNoDevice{};
const InputSettings InputView::kNoSettings{};

namespace {
// Keeps whichever reading has the larger magnitude, as engines do for several sources of one axis.
void keepLarger(float& current, float candidate) {
  if (std::fabs(candidate) > std::fabs(current)) current = candidate;
}
}  // namespace

InputView::InputView() = default;

void InputView::configure(const InputSettings& settings, const DeviceState& device) {
  settings_ = &settings;
  device_ = &device;
  groups_.clear();
  byName_.clear();
  // Smoothing is kept per entry, not per name, and restarts from 0 on each configure.
  state_.assign(settings.axes.size(), 0.0f);
  for (int i = 0; i < static_cast<int>(settings.axes.size()); ++i) {
    // The group count is the index a new group will get; a known name keeps its old one. Entries
    // Horizontal, Horizontal, Mouse X give groups {0, 1} and {2}.
    auto [it, added] = byName_.try_emplace(settings.axes[i].name, static_cast<int>(groups_.size()));
    if (added) groups_.emplace_back();
    groups_[it->second].entries.push_back(i);
  }
}

void InputView::readEntry(int index, float deltaTime, float& value, float& raw) {
  const AxisConfig& c = settings_->axes[index];
  const DeviceState& d = *device_;
  switch (c.type) {
    case AxisType::Key: {
      auto held = [&](Key k) { return k != Key::None && cur_.test(keyIndex(k)); };
      // Opposite keys cancel: both held gives 1 - 1 = 0, and the value falls back at the gravity
      // rate.
      const float target = float(held(c.positive) || held(c.altPositive)) - float(held(c.negative) || held(c.altNegative));
      // Advances the stored state, so a second call in the same frame would move the axis twice as
      // far.
      state_[index] = axis::stepKeyValue(c, state_[index], target, deltaTime);
      value = axis::keyOutput(c, state_[index]);
      raw = c.invert ? 0.0f - target : target;
      return;
    }
    case AxisType::Mouse: {
      const float delta = c.mouseAxis == MouseAxis::X   ? d.mouseDelta.x
                          : c.mouseAxis == MouseAxis::Y ? d.mouseDelta.y
                                                        : d.scrollDelta.y;
      // Not multiplied by deltaTime, because the delta is already the motion of this one frame.
      value = raw = axis::mouseOutput(c, delta);
      return;
    }
    case AxisType::Gamepad:
      // A disconnected pad reads 0 even if the device state still holds old stick values.
      value = raw = d.gamepadConnected ? axis::analogOutput(c, d.gamepadAxis(c.gamepadAxis)) : 0.0f;
      return;
  }
}

void InputView::update(const KeyBits& keys, const DirectAxis* direct, int directCount, float deltaTime) {
  // Must come before cur_ is replaced; the down and up queries compare the two sets.
  prev_ = cur_;
  cur_ = keys;
  const bool wasTouching = touching_;
  // A touch that ended this frame still counts, as it keeps its slot until the next beginFrame.
  touching_ = device_->touchCount > 0;
  touchBegan_ = false;
  for (int i = 0; i < device_->touchCount; ++i) touchBegan_ = touchBegan_ || device_->touches[i].phase == TouchPhase::Began;
  touchBegan_ = touchBegan_ || (touching_ && !wasTouching);  // a tap that began and ended within the frame
  for (Group& g : groups_) {
    g.value = g.raw = 0;
    for (int index : g.entries) {
      float value = 0, raw = 0;
      readEntry(index, deltaTime, value, raw);
      // A key entry at 0.4 and a stick at -0.7 give -0.7. On equal magnitudes the earlier entry
      // stays.
      keepLarger(g.value, value);
      keepLarger(g.raw, raw);
    }
  }
  for (int i = 0; i < directCount; ++i) {
    auto it = byName_.find(direct[i].name);
    if (it == byName_.end()) {
      reportOnce("Input axis '" + std::string(direct[i].name) + "' is not set up; its input is dropped");
      continue;
    }
    // Direct values skip dead zone, sensitivity, inversion and smoothing, and compete with the
    // entries by magnitude alone.
    keepLarger(groups_[it->second].value, direct[i].value);
    keepLarger(groups_[it->second].raw, direct[i].value);
  }
}

Key InputView::lookupKey(std::string_view name) const {
  const Key key = keyFromName(name);
  // "none" is a valid way to ask for no key, so it is not reported.
  if (key == Key::None && name != "none") reportOnce("Input key named '" + std::string(name) + "' is unknown");
  return key;
}

// The pointer leads into groups_ and is valid until the next configure.
const InputView::Group* InputView::group(std::string_view name) const {
  auto it = byName_.find(name);
  if (it != byName_.end()) return &groups_[it->second];
  reportOnce("Input axis '" + std::string(name) + "' is not set up");
  return nullptr;
}

const Touch& InputView::touch(int index) const {
  if (index < 0 || index >= device_->touchCount)
    throw std::out_of_range("Input: no touch " + std::to_string(index) + " (" + std::to_string(device_->touchCount) +
                            " on the screen)");
  return device_->touches[index];
}

float InputView::getAxis(std::string_view name) const {
  const Group* g = group(name);
  return g ? g->value : 0.0f;
}

float InputView::getAxisRaw(std::string_view name) const {
  const Group* g = group(name);
  return g ? g->raw : 0.0f;
}

bool InputView::buttonHeld(const Group& g, const KeyBits& keys) const {
  for (int index : g.entries) {
    const AxisConfig& c = settings_->axes[index];
    // Negative keys move the axis but do not count as its button.
    for (Key k : {c.positive, c.altPositive})
      if (k != Key::None && keys.test(keyIndex(k))) return true;
  }
  return false;
}

bool InputView::getButton(std::string_view name) const {
  const Group* g = group(name);
  return g && buttonHeld(*g, cur_);
}

bool InputView::getButtonDown(std::string_view name) const {
  const Group* g = group(name);
  // Compares the button as a whole: pressing the alternative key while the main one is held gives
  // no new down.
  return g && buttonHeld(*g, cur_) && !buttonHeld(*g, prev_);
}

bool InputView::getButtonUp(std::string_view name) const {
  const Group* g = group(name);
  return g && !buttonHeld(*g, cur_) && buttonHeld(*g, prev_);
}

void InputView::reportOnce(const std::string& message) const {
  // The message text is the key, so each distinct message is logged once per view, even from
  // queries made every frame.
  if (reported_.insert(message).second) log::error(message);
}

}  // namespace ink
