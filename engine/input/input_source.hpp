#pragma once
// Where device state comes from: the desktop runtime implements this over its window's events; ScriptedInput
// plays a timeline for tests and the autoplay bot.
#include <cstdint>

#include "engine/input/device_state.hpp"

namespace ink {

enum class CursorLockMode { None, Locked, Confined };

struct InputClock {
  uint64_t frame = 0;   // frames completed before this one
  double time = 0;      // unscaled seconds since start, this frame included
  float deltaTime = 0;  // unscaled
};

class InputSource {
 public:
  virtual ~InputSource() = default;
  // Brings `state` up to date for this frame. The caller has already run state.beginFrame().
  virtual void poll(DeviceState& state, const InputClock& clock) = 0;
  // The game changed the cursor lock or visibility; a windowed source applies it to the system cursor.
  virtual void applyCursor(CursorLockMode /*lock*/, bool /*visible*/) {}
};

}  // namespace ink
