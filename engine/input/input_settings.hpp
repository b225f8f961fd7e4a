#pragma once
// The input configuration read from ProjectSettings/InputAxes.json: named axes as common engines define them,
// and which keys the gamepad's buttons also press.
//
//   {"axes": [{"name": "Horizontal", "type": "key", "negative": "left", "positive": "right",
//              "altNegative": "a", "altPositive": "d", "gravity": 3, "sensitivity": 3, "dead": 0.001,
//              "snap": true},
//             {"name": "Horizontal", "type": "gamepad", "axis": "left x", "dead": 0.19},
//             {"name": "Mouse X", "type": "mouse", "axis": "x", "sensitivity": 0.1}],
//    "gamepadKeys": {"start": "escape", "south": "space"}}
//
// Several entries may share a name; the axis then reads the entry with the largest magnitude.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/input/gamepad.hpp"
#include "engine/input/key.hpp"

namespace ink {

enum class AxisType { Key, Mouse, Gamepad };
enum class MouseAxis { X, Y, Scroll };

struct AxisConfig {
  std::string name;
  AxisType type = AxisType::Key;
  Key positive = Key::None, negative = Key::None, altPositive = Key::None, altNegative = Key::None;
  MouseAxis mouseAxis = MouseAxis::X;
  GamepadAxis gamepadAxis = GamepadAxis::LeftX;
  float gravity = 3;      // units per second back to 0 when no key is held
  float sensitivity = 3;  // keys: units per second towards the target; mouse and gamepad: scale of the value
  float dead = 0.001f;    // magnitudes at or below read 0 (analog values are rescaled past it)
  bool snap = false;      // pressing the opposite direction jumps to 0 first
  bool invert = false;
};

struct InputSettings {
  std::vector<AxisConfig> axes;
  std::vector<std::pair<Key, Key>> gamepadKeys;  // gamepad button -> key it also presses
};

// Reads the settings document. A bad entry is logged as an error naming it (with `origin`) and left out; the
// rest is kept.
InputSettings parseInputSettings(const nlohmann::json& doc, const std::string& origin);
// Reads the file; a missing file gives empty settings with a warning, an unreadable one an error.
InputSettings loadInputSettings(const std::filesystem::path& file);

}  // namespace ink
