#pragma once
// SDL's physical key codes (scancodes) and button numbers as engine keys, so WASD stays where it is on every layout.
#include "engine/input/gamepad.hpp"
#include "engine/input/key.hpp"

namespace ink {

// Key::None for keys the engine does not name.
Key keyFromSdlScancode(int scancode);
// SDL_BUTTON_LEFT (1), MIDDLE (2), RIGHT (3), X1, X2 as "mouse 0", "mouse 2", "mouse 1", "mouse 3", "mouse 4".
Key keyFromSdlMouseButton(int button);
// SDL_GameControllerButton as the engine's compass layout; false for buttons it has none of.
bool gamepadButtonFromSdl(int button, GamepadButton& out);
// SDL_GameControllerAxis; false for unknown axes.
bool gamepadAxisFromSdl(int axis, GamepadAxis& out);

}  // namespace ink
