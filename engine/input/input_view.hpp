#pragma once
// The queries of one input layer: keys held / pressed / released this frame, named axes and buttons, pointer and
// touches. The game reads the merged layer (touch rig and gamepad mapped onto keys and axes); tools that must see
// the devices alone read the raw one.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/device_state.hpp"
#include "engine/input/input_settings.hpp"

namespace ink {

class InputView {
 public:
  InputView();

  bool getKey(Key key) const { return cur_.test(keyIndex(key)); }
  bool getKeyDown(Key key) const { return cur_.test(keyIndex(key)) && !prev_.test(keyIndex(key)); }
  bool getKeyUp(Key key) const { return !cur_.test(keyIndex(key)) && prev_.test(keyIndex(key)); }
  // By name ("e", "left shift", "enter"); an unknown name is logged once and reads false.
  bool getKey(std::string_view name) const { return getKey(lookupKey(name)); }
  bool getKeyDown(std::string_view name) const { return getKeyDown(lookupKey(name)); }
  bool getKeyUp(std::string_view name) const { return getKeyUp(lookupKey(name)); }
  bool getMouseButton(int button) const { return getKey(mouseButtonKey(button)); }
  bool getMouseButtonDown(int button) const { return getKeyDown(mouseButtonKey(button)); }
  bool getMouseButtonUp(int button) const { return getKeyUp(mouseButtonKey(button)); }
  // Any key, mouse button or gamepad button held, or a finger on the screen; "down": one of them started now.
  bool anyKey() const { return cur_.any() || touching_; }
  bool anyKeyDown() const { return (cur_ & ~prev_).any() || touchBegan_; }

  // Named axes; an axis that is not configured is logged once and reads 0.
  float getAxis(std::string_view name) const;
  float getAxisRaw(std::string_view name) const;
  // The axis' positive and alternative positive keys.
  bool getButton(std::string_view name) const;
  bool getButtonDown(std::string_view name) const;
  bool getButtonUp(std::string_view name) const;
  bool hasAxis(std::string_view name) const { return byName_.count(name) != 0; }

  glm::vec2 mousePosition() const { return device_->mousePosition; }
  glm::vec2 mouseDelta() const { return device_->mouseDelta; }
  glm::vec2 scrollDelta() const { return device_->scrollDelta; }
  int touchCount() const { return device_->touchCount; }
  // Throws std::out_of_range for an index outside [0, touchCount()).
  const Touch& touch(int index) const;
  bool gamepadConnected() const { return device_->gamepadConnected; }

 private:
  friend class Input;
  // Driven by the Input service, once per frame. `settings` and `device` must outlive the view.
  void configure(const InputSettings& settings, const DeviceState& device);
  void update(const KeyBits& keys, const DirectAxis* direct, int directCount, float deltaTime);

  struct Group {
    std::vector<int> entries;  // indexes into the settings' axes
    float value = 0, raw = 0;
  };
  Key lookupKey(std::string_view name) const;
  const Group* group(std::string_view name) const;
  bool buttonHeld(const Group& group, const KeyBits& keys) const;
  void readEntry(int index, float deltaTime, float& value, float& raw);
  void reportOnce(const std::string& message) const;

  static const DeviceState kNoDevice;
  static const InputSettings kNoSettings;
  const InputSettings* settings_ = &kNoSettings;
  const DeviceState* device_ = &kNoDevice;
  KeyBits cur_, prev_;
  bool touching_ = false, touchBegan_ = false;
  std::vector<Group> groups_;
  std::map<std::string, int, std::less<>> byName_;
  std::vector<float> state_;  // smoothed state of each key axis entry
  mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace ink
