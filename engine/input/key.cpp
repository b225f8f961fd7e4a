/*
 * Converts between Key values and text names in both directions, and turns button numbers into
 * keys. One KeyNames table, built the first time a lookup needs it, serves both directions:
 * keyName indexes its name array, while keyFromName lowercases the query and searches its hash
 * map. The number-to-key functions and the name ranges rely on the enumerators of each group being
 * consecutive in Key.
 */
#include "engine/input/key.hpp"

#include <array>
#include <cctype>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/input/gamepad.hpp"

namespace ink {

namespace {

// The map's views point at strings inside the same object, so a copied or moved table would still
// refer to the old one's storage. Build it in place and leave the strings alone afterwards.
struct KeyNames {
  std::array<std::string, kKeyCount> names;
  std::unordered_map<std::string_view, Key> byName;  // views into `names` and `aliases`
  std::array<std::string, kGamepadButtonCount> aliases;

  void set(Key key, std::string name) { names[keyIndex(key)] = std::move(name); }
  // Names `count` consecutive keys, numbering them upwards from `from`: F1 with count 15, prefix
  // "f" and from 1 yields "f1" to "f15".
  void range(Key first, int count, std::string_view prefix, std::string_view suffix = "", int from = 0) {
    for (int i = 0; i < count; ++i) {
      std::string name(prefix);
      name += std::to_string(from + i);
      name += suffix;
      set(static_cast<Key>(static_cast<int>(first) + i), std::move(name));
    }
  }

  KeyNames() {
    set(Key::None, "none");
    for (int i = 0; i < 26; ++i) set(static_cast<Key>(static_cast<int>(Key::A) + i), std::string(1, char('a' + i)));
    range(Key::Alpha0, 10, "");
    // The brackets keep keypad digits apart from the main row: "7" is Alpha7, "[7]" is Keypad7.
    range(Key::Keypad0, 10, "[", "]");
    const std::pair<Key, const char*> named[] = {
        {Key::KeypadPeriod, "[.]"}, {Key::KeypadDivide, "[/]"}, {Key::KeypadMultiply, "[*]"},
        {Key::KeypadMinus, "[-]"}, {Key::KeypadPlus, "[+]"}, {Key::KeypadEnter, "enter"},
        {Key::KeypadEquals, "equals"}, {Key::Escape, "escape"}, {Key::Return, "return"}, {Key::Space, "space"},
        {Key::Tab, "tab"}, {Key::Backspace, "backspace"}, {Key::Delete, "delete"}, {Key::Insert, "insert"},
        {Key::Home, "home"}, {Key::End, "end"}, {Key::PageUp, "page up"}, {Key::PageDown, "page down"},
        {Key::UpArrow, "up"}, {Key::DownArrow, "down"}, {Key::LeftArrow, "left"}, {Key::RightArrow, "right"},
        {Key::LeftShift, "left shift"}, {Key::RightShift, "right shift"}, {Key::LeftControl, "left ctrl"},
        {Key::RightControl, "right ctrl"}, {Key::LeftAlt, "left alt"}, {Key::RightAlt, "right alt"},
        {Key::LeftCommand, "left cmd"}, {Key::RightCommand, "right cmd"}, {Key::CapsLock, "caps lock"},
        {Key::Minus, "-"}, {Key::Equals, "="}, {Key::LeftBracket, "["}, {Key::RightBracket, "]"},
        {Key::Backslash, "\\"}, {Key::Semicolon, ";"}, {Key::Quote, "'"}, {Key::BackQuote, "`"},
        {Key::Comma, ","}, {Key::Period, "."}, {Key::Slash, "/"},
    };
    for (const auto& [key, name] : named) set(key, name);
    range(Key::F1, 15, "f", "", 1);
    range(Key::Mouse0, kMouseButtonCount, "mouse ");
    range(Key::JoystickButton0, kJoystickButtonCount, "joystick button ");
    // Views are taken only once every name has its final value, since assigning a string later
    // could leave its view dangling.
    for (int i = 0; i < kKeyCount; ++i) byName.emplace(names[i], static_cast<Key>(i));
    for (int i = 0; i < kGamepadButtonCount; ++i) {
      const auto button = static_cast<GamepadButton>(i);
      aliases[i] = "gamepad ";
      aliases[i] += gamepadButtonName(button);
      // emplace keeps an existing entry, so an alias can't displace a key's own name. Aliases work
      // only from name to key; keyName still returns the entry in `names`.
      byName.emplace(aliases[i], gamepadButtonKey(button));
    }
  }
};

const KeyNames& keyNames() {
  // A function-local static is initialised once, even when several threads make the first call.
  static const KeyNames table;
  return table;
}

}  // namespace

std::string_view keyName(Key key) {
  const auto i = keyIndex(key);
  return i < static_cast<std::size_t>(kKeyCount) ? std::string_view(keyNames().names[i]) : "none";
}

Key keyFromName(std::string_view name) {
  char lower[32];
  // A name longer than the 32-byte buffer can't be found, so any name added to the table has to
  // fit in it and be lowercase.
  if (name.empty() || name.size() > sizeof lower) return Key::None;
  // tolower is undefined for negative values other than EOF, hence the cast through unsigned char.
  for (std::size_t i = 0; i < name.size(); ++i)
    lower[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
  const auto& table = keyNames().byName;
  auto it = table.find(std::string_view(lower, name.size()));
  return it == table.end() ? Key::None : it->second;
}

Key mouseButtonKey(int button) {
  if (button < 0 || button >= kMouseButtonCount) return Key::None;
  return static_cast<Key>(static_cast<int>(Key::Mouse0) + button);
}

Key joystickButtonKey(int button) {
  if (button < 0 || button >= kJoystickButtonCount) return Key::None;
  return static_cast<Key>(static_cast<int>(Key::JoystickButton0) + button);
}

// Compares against the enumerators directly, so the upper bound has to move along with
// kMouseButtonCount.
bool isMouseButton(Key key) { return key >= Key::Mouse0 && key <= Key::Mouse6; }

}  // namespace ink
