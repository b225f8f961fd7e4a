/*
 * Translates between gamepad enum values and their names by using the enum value as an index into
 * a fixed table.
 */
#include "engine/input/gamepad.hpp"

namespace ink {

namespace {
// Both tables must stay in the order of their enums, since the position is the only link between
// name and value.
constexpr std::string_view kButtonNames[kGamepadButtonCount] = {
    "south", "east", "west", "north", "left shoulder", "right shoulder", "back", "start",
    "left stick", "right stick", "dpad up", "dpad down", "dpad left", "dpad right", "guide"};
constexpr std::string_view kAxisNames[kGamepadAxisCount] = {"left x", "left y", "right x", "right y",
                                                            "left trigger", "right trigger"};
}  // namespace

std::string_view gamepadButtonName(GamepadButton button) {
  const int i = static_cast<int>(button);
  return i >= 0 && i < kGamepadButtonCount ? kButtonNames[i] : "none";
}

bool gamepadAxisFromName(std::string_view name, GamepadAxis& out) {
  for (int i = 0; i < kGamepadAxisCount; ++i)
    if (kAxisNames[i] == name) {
      out = static_cast<GamepadAxis>(i);
      return true;
    }
  // On an unknown name, out keeps the value it had.
  return false;
}

}  // namespace ink
