#pragma once
// The system pointer as screens want it: shown and free for menus, hidden and held in the window for looking around.
// Without an input service (a tool building screens) nothing happens.
namespace QEL::Controls {

struct Pointer {
  static void ShowFree();
  static void HideLocked();
  static void Show(bool visible) { visible ? ShowFree() : HideLocked(); }
};

}  // namespace QEL::Controls
