#pragma once
// Named input actions over the engine's merged input layer (keyboard, mouse, gamepad and the touch rig).
// Nothing here gates input: whether the player may act is the caller's decision.
namespace QEL::Controls {

struct BasePlayerInput {
  // The value, or the kind's default when it equals it (so a negative zero axis reads as zero).
  template <class T>
  static T GetInput(T inputKeyboard) {
    return inputKeyboard == T{} ? T{} : inputKeyboard;
  }
  static bool VirtualMouseLeftOnPressed();
  static bool VirtualMouseLeftOnReleased();
  static bool VirtualMouseRightOnPressed();
  static bool VirtualMouseRightOnReleased();
  static bool VirtualMouseMiddleOnPressed();
  static bool VirtualMouseMiddleOnReleased();
};

struct PlayerInput : BasePlayerInput {
  static bool Any();
  static bool Attack();
  static bool Run();
  static bool Jump();
  static bool Pause();
  static float MoveX();
  static float MoveY();
  static float LookX();
  static float LookY();
  static bool BackOnPressed();
  static bool InteractOnPressed();
  static bool InteractOnReleased();
};

}  // namespace QEL::Controls

namespace QEL::GamepadControl {
// Reserved for a separate gamepad source; the engine's input layer already merges the gamepad.
class GamepadInput {};
}  // namespace QEL::GamepadControl
