#pragma once
// What the devices report for one frame: the buttons held, pointer motion, gamepad sticks, touches and named axis
// values a source sets directly. Fixed capacity throughout, so sampling a frame allocates nothing.
#include <array>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/input/gamepad.hpp"
#include "engine/input/key.hpp"

namespace ink {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// Positions in pixels, origin at the bottom-left of the window.
struct Touch {
  int id = 0;
  glm::vec2 position{0.0f};
  glm::vec2 delta{0.0f};
  TouchPhase phase = TouchPhase::Began;
};

// A named axis value given by the source itself (a scripted bot steering), by the axis name.
struct DirectAxis {
  std::string_view name;  // must outlive the frame: sources point into names they own
  float value = 0;
};

// Accumulates one frame's named axis values by name, keeping the largest magnitude per name.
template <int N>
struct DirectAxes {
  std::array<DirectAxis, N> items{};
  int count = 0;
  void set(std::string_view name, float value) {
    for (int i = 0; i < count; ++i)
      if (items[i].name == name) {
        if (value * value > items[i].value * items[i].value) items[i].value = value;
        return;
      }
    if (count < N) items[count++] = {name, value};
  }
  void clear() { count = 0; }
};

struct DeviceState {
  static constexpr int kMaxTouches = 10;
  static constexpr int kMaxDirectAxes = 16;

  KeyBits keys;  // keyboard, mouse buttons and gamepad buttons held
  // Keys that went down and came back up within this frame: they count as held for this frame, so a press shorter
  // than a frame (a quick tap, a touchpad click) still reads as down now and up in the next frame.
  KeyBits taps;
  glm::vec2 mousePosition{0.0f};
  glm::vec2 mouseDelta{0.0f};   // pixels moved this frame
  glm::vec2 scrollDelta{0.0f};  // wheel notches this frame
  bool gamepadConnected = false;
  std::array<float, kGamepadAxisCount> gamepadAxes{};
  std::array<Touch, kMaxTouches> touches{};
  int touchCount = 0;
  glm::vec2 screenSize{1280.0f, 720.0f};  // window size in pixels: touch controls are laid out in its fractions
  DirectAxes<kMaxDirectAxes> axes;

  bool held(Key key) const { return keys.test(keyIndex(key)); }
  void setKey(Key key, bool down) {
    if (key == Key::None) return;
    const std::size_t i = keyIndex(key);
    if (down)
      pressed_.set(i);
    else if (pressed_.test(i) && keys.test(i))
      taps.set(i);
    keys.set(i, down);
  }
  // What this frame reads as held: the keys still down and the ones tapped within the frame.
  KeyBits frameKeys() const { return keys | taps; }
  float gamepadAxis(GamepadAxis axis) const { return gamepadAxes[static_cast<int>(axis)]; }
  Touch* findTouch(int id);
  // Adds a touch in phase Began; false when every slot is taken.
  bool addTouch(int id, glm::vec2 position);

  // Called before each poll: clears per-frame motion and direct axes, drops ended touches, marks the rest
  // stationary. Held keys stay held until the source releases them.
  void beginFrame();

 private:
  KeyBits pressed_;  // went down during this frame
};

}  // namespace ink
