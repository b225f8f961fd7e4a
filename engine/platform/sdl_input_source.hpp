#pragma once
// Device state from SDL's events: keyboard by physical key, mouse buttons, motion (relative while the cursor is
// locked), wheel, game controllers as they are plugged in and out, and touch fingers. It is also the window's
// event pump, so it notes when the player closes the window.
#include <memory>

#include "engine/input/input_source.hpp"

namespace ink {

class SdlWindow;

class SdlInputSource : public InputSource {
 public:
  // Without a window events still arrive (from controllers, or pushed by tests) but there is no cursor to lock.
  explicit SdlInputSource(std::shared_ptr<SdlWindow> window = nullptr);
  ~SdlInputSource() override;

  void poll(DeviceState& state, const InputClock& clock) override;
  void applyCursor(CursorLockMode lock, bool visible) override;

  // The player closed the window (or the system asked the program to quit).
  bool closeRequested() const;
  int connectedGamepads() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ink
