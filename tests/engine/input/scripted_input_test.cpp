/*
 * Checks the scripted source that the other input tests rely on: when its events take effect, how
 * long values last and when a script counts as finished. Events can be tied to a time or a frame,
 * or be given live while frames run.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "tests/engine/input/input_fixture.hpp"

namespace ink::test {
namespace {

TEST_F(InputTest, TimelineByTimeAndFrameInOneScript) {
  // 0.1 s frames: frame n ends at (n + 1) × 0.1 s.
  script->press("q", When::time(0.25)).release("q", When::frame(4)).tap("t", When::time(0.1));
  // A timed event falls in the first frame that ends at or after it: 0.25 s lands in frame 2,
  // which ends at 0.3 s, and 0.1 s in frame 0.
  std::vector<std::string> seen;
  for (int i = 0; i < 6; ++i) {
    frame();
    seen.push_back(std::string(input->getKey("q") ? "q" : "") + (input->getKey("t") ? "t" : ""));
  }
  EXPECT_THAT(seen, ::testing::ElementsAre("t", "", "q", "q", "", ""));
  EXPECT_TRUE(script->finished());
}

TEST_F(InputTest, TapIsOneFrameDownThenUp) {
  script->tap("y", When::frame(2));
  // Plays frames 0 and 1, so the tap's down comes in the third frame and its up in the fourth.
  frames(2);
  EXPECT_FALSE(script->finished());
  frame();
  EXPECT_TRUE(input->getKeyDown("y"));
  frame();
  EXPECT_TRUE(input->getKeyUp("y"));
  EXPECT_TRUE(script->finished());
}

TEST_F(InputTest, ScriptedAxisValueHoldsUntilChanged) {
  // Scripted values skip the key smoothing: Vertical jumps to 1 in a single frame, and frame 2,
  // without an event, keeps it.
  script->axis("Vertical", 1.0f, When::frame(1)).axis("Vertical", -0.5f, When::frame(3)).axis("Vertical", 0, When::frame(4));
  std::vector<float> seen;
  for (int i = 0; i < 5; ++i) {
    frame();
    seen.push_back(input->getAxis("Vertical"));
  }
  EXPECT_THAT(seen, ::testing::ElementsAre(0, 1, 1, -0.5f, 0));
}

TEST_F(InputTest, LiveEventsApplyAtTheNextSample) {
  frames(3);
  script->press("2");
  EXPECT_FALSE(input->getKey("2"));
  frame();
  EXPECT_TRUE(input->getKeyDown("2"));
  script->release("2");
  frame();
  EXPECT_TRUE(input->getKeyUp("2"));
}

TEST_F(InputTest, TouchPhasesFollowTheScript) {
  script->touchDown(3, {100, 50}, When::frame(0)).touchMove(3, {110, 50}, When::frame(1)).touchUp(3, When::frame(2));
  std::vector<TouchPhase> phases;
  for (int i = 0; i < 4; ++i) {
    frame();
    // The argument is a place in the list of current touches, not the finger's number 3.
    if (input->touchCount() == 1) phases.push_back(input->touch(0).phase);
  }
  EXPECT_THAT(phases, ::testing::ElementsAre(TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended));
  EXPECT_EQ(input->touchCount(), 0);
}

TEST(ScriptedInputApi, UnknownKeyIsRejectedWhenScripted) {
  ScriptedInput script;
  // Names are checked as the script is written, so a wrong one fails at its own line and not
  // frames later.
  EXPECT_THROW(script.press("shift"), std::invalid_argument);
}

}  // namespace
}  // namespace ink::test
