/*
 * Checks keys, buttons, axes and the cursor as a game reads them from the input service. Most
 * tests queue events for numbered frames and then read the state after each frame; several collect
 * it as a string, with D for down, H for held and U for up, so that a whole sequence is compared
 * at once.
 */
#include <gmock/gmock.h>

#include "tests/engine/input/input_fixture.hpp"

namespace ink::test {
namespace {

TEST_F(InputTest, KeyDownAndUpAreTrueInExactlyOneFrame) {
  // Down and held are both true in frame 1, where the press falls. In frame 4 the key reads as up
  // and is no longer held.
  script->press("e", When::frame(1)).release("e", When::frame(4));
  std::string seen;
  for (int i = 0; i < 6; ++i) {
    frame();
    seen += std::string(input->getKeyDown("e") ? "D" : "-") + (input->getKey("e") ? "H" : "-") +
            (input->getKeyUp("e") ? "U" : "-") + " ";
  }
  EXPECT_EQ(seen, "--- DH- -H- -H- --U --- ");
}

TEST_F(InputTest, ModifierAndEnterKeysAreDistinct) {
  // "enter" is the keypad key and "return" a different one, so pressing the first must leave the
  // second alone.
  script->press("left shift").press("enter");
  frame();
  EXPECT_TRUE(input->getKey("left shift"));
  EXPECT_FALSE(input->getKey("right shift"));
  EXPECT_TRUE(input->getKeyDown(Key::KeypadEnter));
  EXPECT_FALSE(input->getKey("return"));
}

TEST_F(InputTest, NamesFollowCommonEngineSpelling) {
  // Two names may lead to one key, as "joystick button 7" and "gamepad start" do, and a capital T
  // is accepted. An unknown name gives Key::None.
  const std::pair<const char*, Key> names[] = {
      {"escape", Key::Escape}, {"e", Key::E},       {"space", Key::Space},         {"f1", Key::F1},
      {"return", Key::Return}, {"enter", Key::KeypadEnter}, {"q", Key::Q},       {"T", Key::T},
      {"y", Key::Y},           {"1", Key::Alpha1},  {"2", Key::Alpha2},           {"up", Key::UpArrow},
      {"left shift", Key::LeftShift}, {"right shift", Key::RightShift}, {"mouse 0", Key::Mouse0},
      {"joystick button 7", Key::JoystickButton7}, {"gamepad start", Key::JoystickButton7}, {"[3]", Key::Keypad3},
  };
  for (const auto& [name, key] : names) EXPECT_EQ(keyFromName(name), key) << name;
  EXPECT_EQ(keyName(Key::KeypadEnter), "enter");
  EXPECT_EQ(keyFromName("no such key"), Key::None);
}

TEST_F(InputTest, UnknownKeyOrAxisIsLoggedOnceAndReadsNothing) {
  frame();
  // Reading an unknown name again must add no second message, or code that polls it each frame
  // would flood the log.
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(input->getKeyDown("hyper"));
    EXPECT_EQ(input->getAxis("Steer"), 0.0f);
  }
  EXPECT_EQ(log.count("Input key named 'hyper' is unknown"), 1);
  EXPECT_EQ(log.count("Input axis 'Steer' is not set up"), 1);
}

TEST_F(InputTest, AnyKeyIncludesMouseButtonsAndTouches) {
  script->press("mouse 1", When::frame(1)).release("mouse 1", When::frame(2));
  // The finger lifts in frame 5 yet still counts as held there, because an ended touch stays
  // listed for that frame. The mouse button released in frame 2 reads as up at once.
  script->touchDown(0, {10, 10}, When::frame(3)).touchUp(0, When::frame(5));
  std::string seen;
  for (int i = 0; i < 6; ++i) {
    frame();
    seen += std::string(input->anyKeyDown() ? "D" : "-") + (input->anyKey() ? "H" : "-") + " ";
  }
  EXPECT_EQ(seen, "-- DH -- DH -H -H ");
}

TEST_F(InputTest, KeyAxisSmoothsWhileRawJumps) {
  // "d" and "left" are the alternative positive and the negative key of the same entry, so one
  // value rises, falls and reverses.
  script->press("d", When::frame(0)).release("d", When::frame(3)).press("left", When::frame(5));
  std::vector<float> smooth, raw;
  for (int i = 0; i < 6; ++i) {
    frame();
    smooth.push_back(input->getAxis("Horizontal"));
    raw.push_back(input->getAxisRaw("Horizontal"));
  }
  // Rises 0.3 per 0.1 s frame, falls by gravity 0.3 per frame, snaps to zero before going the other way.
  EXPECT_THAT(smooth, ::testing::Pointwise(::testing::FloatNear(1e-5f), std::vector<float>{0.3f, 0.6f, 0.9f, 0.6f, 0.3f, -0.3f}));
  EXPECT_THAT(raw, ::testing::ElementsAre(1, 1, 1, 0, 0, -1));
}

TEST_F(InputTest, MouseAxesAndButtonsByAxisName) {
  // Planned for frame 1, so the first frame() below must read nothing. The file's factors then
  // give 20 x 0.1 = 2, 10 x 0.1 inverted = -1 and 2 x 0.5 = 1, while mouseDelta and scrollDelta
  // return the unscaled motion.
  script->mouseMove({20, 10}, When::frame(1)).scroll({0, 2}, When::frame(1)).press("space", When::frame(1));
  frame();
  EXPECT_EQ(input->getAxis("Mouse X"), 0.0f);
  EXPECT_FALSE(input->getButton("Jump"));
  frame();
  EXPECT_FLOAT_EQ(input->getAxis("Mouse X"), 2.0f);
  EXPECT_FLOAT_EQ(input->getAxisRaw("Mouse Y"), -1.0f);  // inverted in the file
  EXPECT_FLOAT_EQ(input->getAxis("Mouse ScrollWheel"), 1.0f);
  EXPECT_EQ(input->scrollDelta(), glm::vec2(0, 2));
  EXPECT_EQ(input->mouseDelta(), glm::vec2(20, 10));
  EXPECT_TRUE(input->getButtonDown("Jump"));
  frame();
  EXPECT_EQ(input->getAxis("Mouse X"), 0.0f);  // motion is per frame
  // The position stays where the motion left it, and space remains held because nothing releases
  // it.
  EXPECT_EQ(input->mousePosition(), glm::vec2(20, 10));
  EXPECT_TRUE(input->getButton("Jump"));
  EXPECT_FALSE(input->getButtonDown("Jump"));
}

TEST_F(InputTest, CursorLockAndVisibilityReachTheSource) {
  // The service remembers the setting as well as forwarding it, which is how a source attached
  // later can receive it.
  input->setCursorLock(CursorLockMode::Locked);
  input->setCursorVisible(false);
  EXPECT_EQ(input->cursorLock(), CursorLockMode::Locked);
  EXPECT_EQ(script->cursorLock(), CursorLockMode::Locked);
  EXPECT_FALSE(script->cursorVisible());
  auto other = std::make_shared<ScriptedInput>();
  input->setSource(other);
  EXPECT_EQ(other->cursorLock(), CursorLockMode::Locked);  // a new source gets the current state
}

}  // namespace
}  // namespace ink::test
