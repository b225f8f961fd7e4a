#pragma once
// Gamepad buttons and sticks, laid out as the common controller: four face buttons by compass position,
// shoulders, back/start, stick clicks and the d-pad. Buttons are the joystick button keys in this order.
#include <string_view>

#include "engine/input/key.hpp"

namespace ink {

enum class GamepadButton {
  South, East, West, North, LeftShoulder, RightShoulder, Back, Start, LeftStick, RightStick,
  DpadUp, DpadDown, DpadLeft, DpadRight, Guide, Count
};

// Stick y is positive up; triggers run from 0 (released) to 1.
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

inline constexpr int kGamepadButtonCount = static_cast<int>(GamepadButton::Count);
inline constexpr int kGamepadAxisCount = static_cast<int>(GamepadAxis::Count);

inline Key gamepadButtonKey(GamepadButton button) { return joystickButtonKey(static_cast<int>(button)); }
// "south", "east", "west", "north", "left shoulder", "right shoulder", "back", "start", "left stick",
// "right stick", "dpad up", "dpad down", "dpad left", "dpad right", "guide".
std::string_view gamepadButtonName(GamepadButton button);
// "left x", "left y", "right x", "right y", "left trigger", "right trigger"; false when unknown.
bool gamepadAxisFromName(std::string_view name, GamepadAxis& out);

}  // namespace ink
