/*
 * Translates SDL's numbers for keys, mouse buttons, controller buttons and controller axes into
 * the engine's enums. Keys go through an array indexed by scancode, filled once from runs of
 * consecutive codes and a list of single pairs; the other three use a switch or a short scan.
 * Codes without a counterpart come back as Key::None or false, so raw event values need no check
 * beforehand.
 */
#include "engine/platform/sdl_key_map.hpp"

#include <array>
#include <utility>

#include <SDL.h>

namespace ink {

namespace {
using Table = std::array<Key, SDL_NUM_SCANCODES>;

// Pairs consecutive scancodes with consecutive keys, so both enums must list the run in the same
// order without gaps. Starting from SDL_SCANCODE_A and Key::A, i = 2 gives C's scancode the value
// Key::A + 2. Reordering the Key enum would silently shift these mappings.
void sequence(Table& t, int first, Key key, int count) {
  for (int i = 0; i < count; ++i) t[first + i] = static_cast<Key>(static_cast<int>(key) + i);
}

Table buildTable() {
  // Value initialisation gives unmapped scancodes the key whose value is zero, so Key::None has to
  // stay zero.
  Table t{};
  sequence(t, SDL_SCANCODE_A, Key::A, 26);
  sequence(t, SDL_SCANCODE_1, Key::Alpha1, 9);
  // SDL places 0 after 9 in both digit groups, so the zeros are set on their own instead of
  // starting the runs.
  t[SDL_SCANCODE_0] = Key::Alpha0;
  sequence(t, SDL_SCANCODE_KP_1, Key::Keypad1, 9);
  t[SDL_SCANCODE_KP_0] = Key::Keypad0;
  sequence(t, SDL_SCANCODE_F1, Key::F1, 12);
  // SDL's codes for F13 onwards do not follow on from F12, hence a second run.
  sequence(t, SDL_SCANCODE_F13, Key::F13, 3);
  const std::pair<SDL_Scancode, Key> named[] = {
      {SDL_SCANCODE_KP_PERIOD, Key::KeypadPeriod}, {SDL_SCANCODE_KP_DIVIDE, Key::KeypadDivide},
      {SDL_SCANCODE_KP_MULTIPLY, Key::KeypadMultiply}, {SDL_SCANCODE_KP_MINUS, Key::KeypadMinus},
      {SDL_SCANCODE_KP_PLUS, Key::KeypadPlus}, {SDL_SCANCODE_KP_ENTER, Key::KeypadEnter},
      {SDL_SCANCODE_KP_EQUALS, Key::KeypadEquals}, {SDL_SCANCODE_ESCAPE, Key::Escape},
      {SDL_SCANCODE_RETURN, Key::Return}, {SDL_SCANCODE_SPACE, Key::Space}, {SDL_SCANCODE_TAB, Key::Tab},
      {SDL_SCANCODE_BACKSPACE, Key::Backspace}, {SDL_SCANCODE_DELETE, Key::Delete},
      {SDL_SCANCODE_INSERT, Key::Insert}, {SDL_SCANCODE_HOME, Key::Home}, {SDL_SCANCODE_END, Key::End},
      {SDL_SCANCODE_PAGEUP, Key::PageUp}, {SDL_SCANCODE_PAGEDOWN, Key::PageDown}, {SDL_SCANCODE_UP, Key::UpArrow},
      {SDL_SCANCODE_DOWN, Key::DownArrow}, {SDL_SCANCODE_LEFT, Key::LeftArrow}, {SDL_SCANCODE_RIGHT, Key::RightArrow},
      {SDL_SCANCODE_LSHIFT, Key::LeftShift}, {SDL_SCANCODE_RSHIFT, Key::RightShift},
      {SDL_SCANCODE_LCTRL, Key::LeftControl}, {SDL_SCANCODE_RCTRL, Key::RightControl},
      {SDL_SCANCODE_LALT, Key::LeftAlt}, {SDL_SCANCODE_RALT, Key::RightAlt}, {SDL_SCANCODE_LGUI, Key::LeftCommand},
      {SDL_SCANCODE_RGUI, Key::RightCommand}, {SDL_SCANCODE_CAPSLOCK, Key::CapsLock},
      {SDL_SCANCODE_MINUS, Key::Minus}, {SDL_SCANCODE_EQUALS, Key::Equals},
      {SDL_SCANCODE_LEFTBRACKET, Key::LeftBracket}, {SDL_SCANCODE_RIGHTBRACKET, Key::RightBracket},
      {SDL_SCANCODE_BACKSLASH, Key::Backslash}, {SDL_SCANCODE_SEMICOLON, Key::Semicolon},
      {SDL_SCANCODE_APOSTROPHE, Key::Quote}, {SDL_SCANCODE_GRAVE, Key::BackQuote}, {SDL_SCANCODE_COMMA, Key::Comma},
      {SDL_SCANCODE_PERIOD, Key::Period}, {SDL_SCANCODE_SLASH, Key::Slash},
  };
  for (const auto& [code, key] : named) t[code] = key;
  return t;
}
}  // namespace

Key keyFromSdlScancode(int scancode) {
  static const Table table = buildTable();
  // Scancode 0 is SDL's unknown key; the range check also keeps negative or oversized codes from
  // indexing outside the array.
  return scancode > 0 && scancode < SDL_NUM_SCANCODES ? table[scancode] : Key::None;
}

Key keyFromSdlMouseButton(int button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return mouseButtonKey(0);
    case SDL_BUTTON_RIGHT: return mouseButtonKey(1);
    case SDL_BUTTON_MIDDLE: return mouseButtonKey(2);
    // Beyond the right button only the base differs: X1 is 4 in SDL and becomes mouse 3. Zero and
    // negative numbers give Key::None.
    default: return button > SDL_BUTTON_RIGHT ? mouseButtonKey(button - 1) : Key::None;
  }
}

// Writes out only on a match, so the caller's value survives a false result; gamepadAxisFromSdl
// does the same.
bool gamepadButtonFromSdl(int button, GamepadButton& out) {
  static constexpr std::pair<SDL_GameControllerButton, GamepadButton> table[] = {
      {SDL_CONTROLLER_BUTTON_A, GamepadButton::South}, {SDL_CONTROLLER_BUTTON_B, GamepadButton::East},
      {SDL_CONTROLLER_BUTTON_X, GamepadButton::West}, {SDL_CONTROLLER_BUTTON_Y, GamepadButton::North},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, GamepadButton::LeftShoulder},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, GamepadButton::RightShoulder},
      {SDL_CONTROLLER_BUTTON_BACK, GamepadButton::Back}, {SDL_CONTROLLER_BUTTON_START, GamepadButton::Start},
      {SDL_CONTROLLER_BUTTON_LEFTSTICK, GamepadButton::LeftStick},
      {SDL_CONTROLLER_BUTTON_RIGHTSTICK, GamepadButton::RightStick},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, GamepadButton::DpadUp}, {SDL_CONTROLLER_BUTTON_DPAD_DOWN, GamepadButton::DpadDown},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, GamepadButton::DpadLeft},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, GamepadButton::DpadRight}, {SDL_CONTROLLER_BUTTON_GUIDE, GamepadButton::Guide},
  };
  for (const auto& [sdl, engine] : table)
    if (sdl == button) {
      out = engine;
      return true;
    }
  return false;
}

bool gamepadAxisFromSdl(int axis, GamepadAxis& out) {
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: out = GamepadAxis::LeftX; return true;
    case SDL_CONTROLLER_AXIS_LEFTY: out = GamepadAxis::LeftY; return true;
    case SDL_CONTROLLER_AXIS_RIGHTX: out = GamepadAxis::RightX; return true;
    case SDL_CONTROLLER_AXIS_RIGHTY: out = GamepadAxis::RightY; return true;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: out = GamepadAxis::LeftTrigger; return true;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: out = GamepadAxis::RightTrigger; return true;
    default: return false;
  }
}

}  // namespace ink

