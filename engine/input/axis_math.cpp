/*
 * Pure arithmetic from device values to axis readings; the caller stores the smoothed key state
 * between frames.
 */
#include "engine/input/axis_math.hpp"

#include <algorithm>
#include <cmath>

namespace ink::axis {

namespace {
float moveTowards(float current, float target, float maxStep) {
  if (std::fabs(target - current) <= maxStep) return target;
  return current + (target > current ? maxStep : -maxStep);
}
}  // namespace

float stepKeyValue(const AxisConfig& config, float current, float target, float deltaTime) {
  if (target == 0) return moveTowards(current, 0, config.gravity * deltaTime);
  // With sensitivity 3 and a 0.1 s step, going from 0.6 towards -1 gives -0.3 with snap and 0.3
  // without.
  if (config.snap && current != 0 && (current > 0) != (target > 0)) current = 0;
  return moveTowards(current, target, config.sensitivity * deltaTime);
}

float applyDeadZone(float value, float dead) {
  const float magnitude = std::fabs(value);
  if (magnitude <= dead) return 0;
  // Needs dead below 1, or the divisor is zero. With dead 0.2, a value of 0.6 gives 0.4 / 0.8 =
  // 0.5.
  const float scaled = std::min(1.0f, (magnitude - dead) / (1.0f - dead));
  return value < 0 ? -scaled : scaled;
}

float keyOutput(const AxisConfig& config, float state) {
  if (std::fabs(state) <= config.dead) return 0;
  // Subtracting from zero keeps a resting axis at +0; plain negation would give -0.
  return config.invert ? 0.0f - state : state;
}

float analogOutput(const AxisConfig& config, float value) {
  const float v = std::clamp(applyDeadZone(value, config.dead) * config.sensitivity, -1.0f, 1.0f);
  return config.invert ? 0.0f - v : v;
}

float mouseOutput(const AxisConfig& config, float delta) {
  const float v = delta * config.sensitivity;
  return config.invert ? 0.0f - v : v;
}

}  // namespace ink::axis
