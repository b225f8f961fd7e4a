/*
 * Maps named actions to fixed keys, mouse buttons and axes of the current engine's input service.
 * Each call reads the service anew and passes the result through GetInput, so no state is kept
 * between calls.
 */
#include "framework/controls/player_input.hpp"

#include "engine/app/engine.hpp"
#include "engine/input/input.hpp"

namespace QEL::Controls {

namespace {
// Fetched per call rather than stored, so the actions follow whichever engine is current. A
// current engine is needed.
const ink::Input& input() { return ink::Engine::current().service<ink::Input>(); }
}  // namespace

// Button 0 is left, 1 is right and 2 is middle in these six functions.
bool BasePlayerInput::VirtualMouseLeftOnPressed() { return GetInput(input().getMouseButtonDown(0)); }
bool BasePlayerInput::VirtualMouseLeftOnReleased() { return GetInput(input().getMouseButtonUp(0)); }
bool BasePlayerInput::VirtualMouseRightOnPressed() { return GetInput(input().getMouseButtonDown(1)); }
bool BasePlayerInput::VirtualMouseRightOnReleased() { return GetInput(input().getMouseButtonUp(1)); }
bool BasePlayerInput::VirtualMouseMiddleOnPressed() { return GetInput(input().getMouseButtonDown(2)); }
bool BasePlayerInput::VirtualMouseMiddleOnReleased() { return GetInput(input().getMouseButtonUp(2)); }

bool PlayerInput::Any() { return GetInput(input().anyKeyDown()); }
// Reads the same press as VirtualMouseLeftOnPressed, so one click answers both.
bool PlayerInput::Attack() { return GetInput(input().getMouseButtonDown(0)); }
// Uses getKey, true while the key is held, where Jump and Pause use getKeyDown for the press
// alone.
bool PlayerInput::Run() { return GetInput(input().getKey("left shift")); }
bool PlayerInput::Jump() { return GetInput(input().getKeyDown("space")); }
bool PlayerInput::Pause() { return GetInput(input().getKeyDown("escape")); }
float PlayerInput::MoveX() { return GetInput(input().getAxis("Horizontal")); }
float PlayerInput::MoveY() { return GetInput(input().getAxis("Vertical")); }
float PlayerInput::LookX() { return GetInput(input().getAxis("Mouse X")); }
float PlayerInput::LookY() { return GetInput(input().getAxis("Mouse Y")); }
bool PlayerInput::BackOnPressed() { return GetInput(input().getKeyDown("q")); }
bool PlayerInput::InteractOnPressed() { return GetInput(input().getKeyDown("e")); }
bool PlayerInput::InteractOnReleased() { return GetInput(input().getKeyUp("e")); }

}  // namespace QEL::Controls
