#pragma once
// Keys by the names common engines use ("escape", "left shift", "enter" for the keypad's, "mouse 0",
// "joystick button 0"). Mouse and gamepad buttons are keys too, so one bit set holds every button of a frame.
#include <bitset>
#include <cstdint>
#include <string_view>

namespace ink {

enum class Key : uint16_t {
  None = 0,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
  KeypadPeriod, KeypadDivide, KeypadMultiply, KeypadMinus, KeypadPlus, KeypadEnter, KeypadEquals,
  Escape, Return, Space, Tab, Backspace, Delete, Insert, Home, End, PageUp, PageDown,
  UpArrow, DownArrow, LeftArrow, RightArrow,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, F13, F14, F15,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt, LeftCommand, RightCommand, CapsLock,
  Minus, Equals, LeftBracket, RightBracket, Backslash, Semicolon, Quote, BackQuote, Comma, Period, Slash,
  Mouse0, Mouse1, Mouse2, Mouse3, Mouse4, Mouse5, Mouse6,
  JoystickButton0, JoystickButton1, JoystickButton2, JoystickButton3, JoystickButton4, JoystickButton5,
  JoystickButton6, JoystickButton7, JoystickButton8, JoystickButton9, JoystickButton10, JoystickButton11,
  JoystickButton12, JoystickButton13, JoystickButton14, JoystickButton15, JoystickButton16, JoystickButton17,
  JoystickButton18, JoystickButton19,
  Count
};

inline constexpr int kKeyCount = static_cast<int>(Key::Count);
inline constexpr int kMouseButtonCount = 7;
inline constexpr int kJoystickButtonCount = 20;
using KeyBits = std::bitset<kKeyCount>;

// The key's name; "none" for Key::None.
std::string_view keyName(Key key);
// The key of a name, any case, or Key::None. Gamepad button names ("gamepad south", "gamepad start") name
// joystick buttons.
Key keyFromName(std::string_view name);

// Mouse button n (0 left, 1 right, 2 middle), or Key::None when out of range.
Key mouseButtonKey(int button);
Key joystickButtonKey(int button);
bool isMouseButton(Key key);

inline std::size_t keyIndex(Key key) { return static_cast<std::size_t>(key); }

}  // namespace ink
