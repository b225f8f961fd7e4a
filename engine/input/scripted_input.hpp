#pragma once
// A device source that plays a timeline: key presses and releases, named axis values, gamepad sticks, mouse motion
// and touches, each due at a frame (the frame during which Time::frameCount() reads n) or at a time (unscaled
// seconds since start, the current frame included). Events due together apply in the order they were added.
// Events without a moment are due at the next sample, so a bot can also drive it live. For tests and the autoplay
// bot.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_source.hpp"

namespace ink {

struct When {
  enum class Kind { Frame, Time } kind = Kind::Frame;
  double at = 0;
  static When frame(uint64_t n) { return {Kind::Frame, static_cast<double>(n)}; }
  static When time(double seconds) { return {Kind::Time, seconds}; }
  static When now() { return frame(0); }
};

class ScriptedInput : public InputSource {
 public:
  // Keys by name ("e", "mouse 0", "gamepad start"); an unknown name throws std::invalid_argument.
  ScriptedInput& press(std::string_view key, When when = When::now());
  ScriptedInput& release(std::string_view key, When when = When::now());
  // Down in the frame it is due, up in the next one.
  ScriptedInput& tap(std::string_view key, When when = When::now());
  // A named axis reads `value` from then on (until set again; 0 lets it go).
  ScriptedInput& axis(std::string name, float value, When when = When::now());
  ScriptedInput& stick(GamepadAxis axis, float value, When when = When::now());
  ScriptedInput& connectGamepad(bool connected, When when = When::now());
  // Mouse motion in pixels, reported in the frame it is due; the pointer moves with it.
  ScriptedInput& mouseMove(glm::vec2 delta, When when = When::now());
  ScriptedInput& mousePosition(glm::vec2 position, When when = When::now());
  ScriptedInput& scroll(glm::vec2 delta, When when = When::now());
  // Fingers by id, positions in window pixels (origin bottom-left).
  ScriptedInput& touchDown(int finger, glm::vec2 position, When when = When::now());
  ScriptedInput& touchMove(int finger, glm::vec2 position, When when = When::now());
  ScriptedInput& touchUp(int finger, When when = When::now());
  // Window size reported to the touch rig.
  ScriptedInput& screenSize(glm::vec2 size);

  bool finished() const { return pending_ == 0; }
  CursorLockMode cursorLock() const { return cursorLock_; }
  bool cursorVisible() const { return cursorVisible_; }

  void poll(DeviceState& state, const InputClock& clock) override;
  void applyCursor(CursorLockMode lock, bool visible) override {
    cursorLock_ = lock;
    cursorVisible_ = visible;
  }

 private:
  enum class Kind { Press, Release, Tap, Axis, Stick, Gamepad, MouseMove, MousePosition, Scroll, TouchDown,
                    TouchMove, TouchUp };
  struct Event {
    Kind kind;
    When when;
    Key key = Key::None;
    int index = 0;  // finger, stick, or slot in axes_
    glm::vec2 vector{0.0f};
    float value = 0;
    bool done = false;
  };
  ScriptedInput& add(Event event);
  bool due(const When& when, const InputClock& clock) const;
  void apply(Event& event, DeviceState& state, const InputClock& clock);

  std::vector<Event> events_;
  std::vector<std::pair<std::string, float>> axes_;  // held named axis values, by slot
  std::size_t pending_ = 0;
  glm::vec2 screen_{0.0f};
  CursorLockMode cursorLock_ = CursorLockMode::None;
  bool cursorVisible_ = true;
};

}  // namespace ink
