/*
 * Checks that gamepad input arrives under the same axis and key names as the keyboard. Events are
 * queued on the scripted source, frames are run, and the merged result is read from input, or from
 * raw() where the device layer matters.
 */
#include <gmock/gmock.h>

#include "tests/engine/input/input_fixture.hpp"

namespace ink::test {
namespace {

TEST_F(InputTest, GamepadStickDrivesTheSameAxisAsKeys) {
  script->connectGamepad(true).stick(GamepadAxis::LeftX, 0.6f).stick(GamepadAxis::LeftY, 0.1f);
  frame();
  EXPECT_FLOAT_EQ(input->getAxis("Horizontal"), 0.5f);  // rescaled past the 0.2 dead zone
  EXPECT_FLOAT_EQ(input->getAxisRaw("Horizontal"), 0.5f);
  EXPECT_EQ(input->getAxis("Vertical"), 0.0f);  // inside the dead zone
  // The key entry steps to -0.3, -0.6 and -0.9 while the stick entry stays at 0.5. The value
  // further from zero wins, so the sign flips once the key has passed the stick.
  script->press("left");
  frame();
  EXPECT_FLOAT_EQ(input->getAxis("Horizontal"), 0.5f);  // the stick outweighs the key's first -0.3
  frames(2, 0.1);
  EXPECT_FLOAT_EQ(input->getAxis("Horizontal"), -0.9f);  // now the key does
}

TEST_F(InputTest, DisconnectedGamepadReadsNothing) {
  // The stick is moved without connectGamepad, so even full tilt must read as zero.
  script->stick(GamepadAxis::LeftX, 1.0f);
  frame();
  EXPECT_EQ(input->getAxis("Horizontal"), 0.0f);
}

TEST_F(InputTest, GamepadButtonsPressTheirMappedKeysInTheMergedLayerOnly) {
  // Frames count from 0, so the second of the two frames below plays these presses and shows their
  // down edges.
  script->connectGamepad(true).press("gamepad start", When::frame(1)).press("gamepad south", When::frame(1));
  frames(2, 0.1);
  EXPECT_TRUE(input->getKeyDown("escape"));
  EXPECT_TRUE(input->getKeyDown("joystick button 7"));
  EXPECT_TRUE(input->getButtonDown("Jump"));  // the axis names the button itself
  EXPECT_FALSE(input->raw().getKey("escape"));
  EXPECT_TRUE(input->raw().getKey("gamepad start"));
  EXPECT_TRUE(input->anyKeyDown());
}

TEST_F(InputTest, GamepadMappedKeyAndKeyboardKeyMergeWithoutExtraPresses) {
  // West is mapped to e. The two overlap in frame 1, and west still holds when the keyboard key
  // goes up in frame 2, so the merged key has one down edge and no gap.
  script->press("e", When::frame(0)).press("gamepad west", When::frame(1)).release("e", When::frame(2));
  std::string seen;
  for (int i = 0; i < 4; ++i) {
    frame();
    seen += std::string(input->getKeyDown("e") ? "D" : "-") + (input->getKey("e") ? "H" : "-") + " ";
  }
  EXPECT_EQ(seen, "DH -H -H -H ");
}

}  // namespace
}  // namespace ink::test
