#pragma once
// How one axis entry turns device values into its reading, as common engines define it.
#include "engine/input/input_settings.hpp"

namespace ink::axis {

// Key axes: the smoothed value moves towards `target` (-1, 0 or 1) at `sensitivity` units per second, back to 0
// at `gravity` when no key is held; with snap, reversing direction jumps to 0 first. Returns the new state.
float stepKeyValue(const AxisConfig& config, float current, float target, float deltaTime);
// Analog values: magnitudes at or below the dead zone read 0, the rest is rescaled to start from 0 at its edge.
float applyDeadZone(float value, float dead);
// What the game reads from a smoothed key state, or from an analog value (dead zone, sensitivity, invert).
float keyOutput(const AxisConfig& config, float state);
float analogOutput(const AxisConfig& config, float value);
// Mouse motion in pixels (or wheel notches) scaled by sensitivity; never smoothed.
float mouseOutput(const AxisConfig& config, float delta);

}  // namespace ink::axis
