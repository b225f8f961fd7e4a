/*
 * Checks the arithmetic behind input axes with tables of cases and no engine. One function moves a
 * key axis's value over time; three others turn a value or a device reading into the axis's
 * output. Each row has a text that names it when its check fails.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/input/axis_math.hpp"

namespace ink::test {
namespace {

// Sets the three fields that shape movement over time; the others keep the defaults of AxisConfig.
AxisConfig keyAxis(float gravity, float sensitivity, bool snap) {
  AxisConfig c;
  c.gravity = gravity;
  c.sensitivity = sensitivity;
  c.snap = snap;
  return c;
}

TEST(AxisMath, KeyValueMovesBySensitivityTowardsTargetAndByGravityBack) {
  struct Case {
    const char* what;
    AxisConfig config;
    float current, target, dt, expected;
  };
  // Rates are per second: sensitivity 3 over 0.1 s moves 0.3, so 0.9 would pass 1 and is stopped
  // there. A target of 0 uses gravity instead: 0.5 - 2 x 0.1 = 0.3. On a reversal, snap drops 0.5
  // to 0 before the step and gives -0.3; without it the value passes through 0.2.
  const Case cases[] = {
      {"rises by sensitivity", keyAxis(3, 3, false), 0, 1, 0.1f, 0.3f},
      {"stops at the target", keyAxis(3, 3, false), 0.9f, 1, 0.1f, 1},
      {"falls by gravity", keyAxis(2, 3, false), 0.5f, 0, 0.1f, 0.3f},
      {"gravity stops at zero", keyAxis(3, 3, false), 0.1f, 0, 0.1f, 0},
      {"gravity from below", keyAxis(3, 3, false), -0.5f, 0, 0.1f, -0.2f},
      {"reversal without snap moves through", keyAxis(3, 3, false), 0.5f, -1, 0.1f, 0.2f},
      {"reversal with snap restarts from zero", keyAxis(3, 3, true), 0.5f, -1, 0.1f, -0.3f},
      {"snap leaves same direction alone", keyAxis(3, 3, true), 0.5f, 1, 0.1f, 0.8f},
      {"zero gravity holds the value", keyAxis(0, 3, false), 0.5f, 0, 0.1f, 0.5f},
      {"large sensitivity is immediate", keyAxis(1000, 1000, false), 0, -1, 1 / 60.0f, -1},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(axis::stepKeyValue(c.config, c.current, c.target, c.dt), c.expected, 1e-6f) << c.what;
}

TEST(AxisMath, OutputsApplyDeadZoneSensitivityAndInvert) {
  struct Case {
    const char* what;
    AxisType type;
    float dead, sensitivity;
    bool invert;
    float input, expected;
  };
  // A stick is rescaled past its dead zone, (0.6 - 0.2) / (1 - 0.2) = 0.5, so full tilt still
  // gives 1. Sensitivity 2 makes 1.5 of 0.75, which is clamped to 1. A key value passes unscaled,
  // since its sensitivity belongs to the movement over time. Mouse output has no limit at 1: 25 x
  // 0.1 = 2.5.
  const Case cases[] = {
      {"key inside dead zone", AxisType::Key, 0.1f, 3, false, 0.05f, 0},
      {"key outside dead zone is not rescaled", AxisType::Key, 0.1f, 3, false, 0.5f, 0.5f},
      {"key inverted", AxisType::Key, 0.001f, 3, true, 0.5f, -0.5f},
      {"stick inside dead zone", AxisType::Gamepad, 0.2f, 1, false, -0.15f, 0},
      {"stick rescaled past dead zone", AxisType::Gamepad, 0.2f, 1, false, 0.6f, 0.5f},
      {"stick full tilt", AxisType::Gamepad, 0.2f, 1, false, -1, -1},
      {"stick sensitivity clamps to one", AxisType::Gamepad, 0, 2, false, 0.75f, 1},
      {"stick inverted", AxisType::Gamepad, 0.2f, 1, true, 0.6f, -0.5f},
      {"mouse scaled", AxisType::Mouse, 0, 0.1f, false, 25, 2.5f},
      {"mouse inverted", AxisType::Mouse, 0, 0.1f, true, 25, -2.5f},
  };
  for (const Case& c : cases) {
    AxisConfig config;
    config.type = c.type;
    config.dead = c.dead;
    config.sensitivity = c.sensitivity;
    config.invert = c.invert;
    const float out = c.type == AxisType::Key       ? axis::keyOutput(config, c.input)
                      : c.type == AxisType::Gamepad ? axis::analogOutput(config, c.input)
                                                    : axis::mouseOutput(config, c.input);
    EXPECT_NEAR(out, c.expected, 1e-6f) << c.what;
  }
}

TEST(AxisMath, InvertedZeroIsPositiveZero) {
  AxisConfig config;
  config.invert = true;
  config.dead = 0;
  // Negating 0.0f gives -0.0f, which compares equal to zero, so an equality check would miss it;
  // signbit tells the two apart.
  EXPECT_FALSE(std::signbit(axis::keyOutput(config, 0)));
  EXPECT_FALSE(std::signbit(axis::analogOutput(config, 0)));
  EXPECT_FALSE(std::signbit(axis::mouseOutput(config, 0)));
}

}  // namespace
}  // namespace ink::test
