/*
 * Turns the input settings JSON into axis entries and gamepad key mappings. The small readers
 * throw on a bad value; parseInputSettings catches that for each axis entry, so one mistake costs
 * one entry. Bad gamepad mappings are logged and skipped where they are read, and
 * loadInputSettings catches what is left, such as a file that fails to parse.
 */
#include "engine/input/input_settings.hpp"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/io/json_text.hpp"
#include "engine/log/log.hpp"

namespace ink {

namespace {

using json = nlohmann::json;

[[noreturn]] void fail(const std::string& message) { throw std::runtime_error(message); }

// A missing or empty field means no key, while a name that matches no key rejects the whole entry.
Key readKey(const json& entry, const char* field) {
  if (!entry.contains(field)) return Key::None;
  const std::string name = entry.at(field).get<std::string>();
  if (name.empty()) return Key::None;
  const Key key = keyFromName(name);
  if (key == Key::None) fail(std::string(field) + ": unknown key '" + name + "'");
  return key;
}

AxisType readType(const json& entry) {
  const std::string type = entry.value("type", "key");
  if (type == "key") return AxisType::Key;
  if (type == "mouse") return AxisType::Mouse;
  if (type == "gamepad") return AxisType::Gamepad;
  fail("type: expected \"key\", \"mouse\" or \"gamepad\", got '" + type + "'");
}

// Without an "axis" field, a mouse entry reads x and a gamepad entry reads the left stick's x.
void readAnalogAxis(const json& entry, AxisConfig& axis) {
  const std::string name = entry.value("axis", axis.type == AxisType::Mouse ? "x" : "left x");
  if (axis.type == AxisType::Mouse) {
    if (name == "x") axis.mouseAxis = MouseAxis::X;
    else if (name == "y") axis.mouseAxis = MouseAxis::Y;
    else if (name == "scroll") axis.mouseAxis = MouseAxis::Scroll;
    else fail("axis: expected \"x\", \"y\" or \"scroll\", got '" + name + "'");
  } else if (!gamepadAxisFromName(name, axis.gamepadAxis)) {
    fail("axis: unknown gamepad axis '" + name + "'");
  }
}

AxisConfig readAxis(const json& entry) {
  static const char* const known[] = {"name", "type", "positive", "negative", "altPositive", "altNegative", "axis",
                                      "gravity", "sensitivity", "dead", "snap", "invert", "description"};
  // Unknown fields are refused so that a misspelt one, such as "sensitivty", is reported instead
  // of silently leaving the default in place. "description" is accepted but not stored.
  for (auto& [field, value] : entry.items()) {
    bool ok = false;
    for (const char* k : known) ok = ok || field == k;
    if (!ok) fail("unknown field '" + field + "'");
  }
  AxisConfig axis;
  axis.name = entry.at("name").get<std::string>();
  if (axis.name.empty()) fail("name: empty");
  axis.type = readType(entry);
  axis.positive = readKey(entry, "positive");
  axis.negative = readKey(entry, "negative");
  axis.altPositive = readKey(entry, "altPositive");
  axis.altNegative = readKey(entry, "altNegative");
  if (axis.type != AxisType::Key) readAnalogAxis(entry, axis);
  // Analog entries scale by 1 by default instead of the key rate of 3. This has to come before the
  // reads below, which fall back on the value already in axis.
  if (axis.type != AxisType::Key) axis.sensitivity = 1;
  axis.gravity = entry.value("gravity", axis.gravity);
  axis.sensitivity = entry.value("sensitivity", axis.sensitivity);
  axis.dead = entry.value("dead", axis.dead);
  axis.snap = entry.value("snap", axis.snap);
  axis.invert = entry.value("invert", axis.invert);
  // The upper bound matters to applyDeadZone, which divides by 1 - dead.
  if (axis.dead < 0 || axis.dead >= 1) fail("dead: expected a value in [0, 1)");
  if (axis.gravity < 0 || axis.sensitivity < 0) fail("gravity and sensitivity must not be negative");
  return axis;
}

void readGamepadKeys(const json& doc, InputSettings& out, const std::string& origin) {
  // The copy also keeps the fallback object alive while the loop walks over it.
  const json map = doc.value("gamepadKeys", json::object());
  for (auto& [button, key] : map.items()) {
    const Key from = keyFromName("gamepad " + button);
    // A value that is not a string becomes Key::None, so it takes the same error path as an
    // unknown name.
    const Key to = key.is_string() ? keyFromName(key.get<std::string>()) : Key::None;
    if (from == Key::None || to == Key::None) {
      log::error(origin + ": gamepadKeys: cannot map '" + button + "' to " + key.dump());
      continue;
    }
    out.gamepadKeys.emplace_back(from, to);
  }
}

}  // namespace

InputSettings parseInputSettings(const json& doc, const std::string& origin) {
  InputSettings out;
  if (!doc.is_object()) {
    log::error(origin + ": expected an object with \"axes\"");
    return out;
  }
  const json axes = doc.value("axes", json::array());
  for (std::size_t i = 0; i < axes.size(); ++i) {
    // The try sits inside the loop so that the entries after a bad one are still read. The logged
    // index is the position in the file, which can differ from the position in out.axes once an
    // entry has been dropped.
    try {
      out.axes.push_back(readAxis(axes.at(i)));
    } catch (const std::exception& e) {
      log::error(origin + ": axes[" + std::to_string(i) + "]: " + e.what());
    }
  }
  readGamepadKeys(doc, out, origin);
  return out;
}

InputSettings loadInputSettings(const std::filesystem::path& file) {
  // With an error code, exists does not throw; a path that cannot be checked is treated like a
  // missing file.
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) {
    log::warning(file.string() + ": no input settings; no axes are defined");
    return {};
  }
  try {
    return parseInputSettings(readJson(file), file.string());
  } catch (const std::exception& e) {
    log::error(file.string() + ": " + e.what());
    return {};
  }
}

}  // namespace ink
