/*
 * Checks on-screen touch controls that turn fingers into the same axes and keys as real devices. A
 * finger belongs to the control it lands on, with the topmost active one first, and that control
 * then feeds the merged input layer while raw() stays untouched. The first part builds the
 * controls in code and the last loads them from a scene file.
 */
#include <gmock/gmock.h>

#include "engine/core/game_object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "tests/engine/input/input_fixture.hpp"

namespace ink::test {
namespace {

// A 1000 × 500 window: the stick covers the left third of the lower half, the look pad the right half, the
// interact button a small square at the top right.
class TouchRig : public InputTest {
 protected:
  // Centres and sizes are fractions of the screen, so the pixels used in the tests depend on the
  // size given here: the button's centre of 0.9, 0.9 is the point (900, 450).
  void SetUp() override {
    InputTest::SetUp();
    script->screenSize({1000, 500});
    stick = &GameObject::create("Joystick").addComponent<TouchStick>();
    stick->m_Center = {0.15f, 0.25f};
    stick->m_Size = {0.3f, 0.5f};
    stick->m_Radius = 0.1f;  // 50 px
    pad = &GameObject::create("LookPad").addComponent<TouchLookPad>();
    pad->m_Center = {0.75f, 0.5f};
    pad->m_Size = {0.5f, 1.0f};
    GameObject& buttonObject = GameObject::create("Interact");
    // Inactive while its key and area are filled in. The pad covers the button's area too, so the
    // order in which the two become active decides which gets the finger.
    buttonObject.setActive(false);
    interact = &buttonObject.addComponent<TouchButton>();
    interact->m_Key = "e";
    interact->m_Center = {0.9f, 0.9f};
    interact->m_Size = {0.1f, 0.1f};
    buttonObject.setActive(true);  // shown after the pad: on top of it
  }
  TouchStick* stick = nullptr;
  TouchLookPad* pad = nullptr;
  TouchButton* interact = nullptr;
};

TEST_F(TouchRig, StickOffsetMapsToMoveAxes) {
  // 25 px right of the landing point is half the 50 px radius, hence 0.5. The last move is 100 px
  // up, twice the radius, and is held to 1.
  script->touchDown(0, {150, 100}).touchMove(0, {175, 100}, When::frame(1)).touchMove(0, {150, 200}, When::frame(2));
  frame();
  EXPECT_EQ(input->getAxis("Horizontal"), 0.0f);
  frame();
  EXPECT_FLOAT_EQ(input->getAxis("Horizontal"), 0.5f);
  EXPECT_FLOAT_EQ(input->getAxisRaw("Horizontal"), 0.5f);
  frame();
  EXPECT_EQ(input->getAxis("Horizontal"), 0.0f);
  EXPECT_FLOAT_EQ(input->getAxis("Vertical"), 1.0f);  // clamped to the stick's rim
  EXPECT_EQ(input->raw().getAxis("Vertical"), 0.0f);  // the raw layer sees only devices
  script->touchUp(0);
  frames(2, 0.1);
  EXPECT_EQ(input->getAxis("Vertical"), 0.0f);
}

TEST_F(TouchRig, HiddenControlGivesNoInputAndLetsGoOfItsFinger) {
  script->touchDown(0, {150, 100}).touchMove(0, {200, 100}, When::frame(1));
  frames(2, 0.1);
  ASSERT_FLOAT_EQ(input->getAxis("Horizontal"), 1.0f);
  // Hiding must let go of the finger as well as zero the axis; a finger still kept would drive the
  // stick again once it is shown.
  stick->gameObject().setActive(false);
  frame();
  EXPECT_EQ(input->getAxis("Horizontal"), 0.0f);
  stick->gameObject().setActive(true);  // shown again while the same finger is still down: it stays free
  frame();
  EXPECT_EQ(input->getAxis("Horizontal"), 0.0f);
  EXPECT_FALSE(stick->isHeld());
}

TEST_F(TouchRig, FingerLandingOnAHiddenControlPassesToWhatIsBelow) {
  interact->gameObject().setActive(false);
  // Lands in the middle of the button's square, which lies inside the pad, so with the button
  // hidden the pad takes the finger.
  script->touchDown(0, {900, 450}).touchMove(0, {920, 440}, When::frame(1));
  frames(2, 0.1);
  EXPECT_FALSE(input->getKey("e"));
  EXPECT_TRUE(pad->isHeld());
}

TEST_F(TouchRig, ButtonPressesItsKeyOnceAndHoldsIt) {
  // The key goes up in the same frame in which the touch ends, so frame 3 shows U without H.
  script->touchDown(1, {900, 450}, When::frame(1)).touchUp(1, When::frame(3));
  std::string seen;
  for (int i = 0; i < 5; ++i) {
    frame();
    seen += std::string(input->getKeyDown("e") ? "D" : "-") + (input->getKey("e") ? "H" : "-") +
            (input->getKeyUp("e") ? "U" : "-") + " ";
  }
  EXPECT_EQ(seen, "--- DH- -H- --U --- ");
  EXPECT_FALSE(pad->isHeld());  // the button on top took the finger
  EXPECT_FALSE(input->raw().getKeyDown("e"));
}

TEST_F(TouchRig, ButtonKeyCanBeChangedByCodeAndAnUnknownOneIsReportedOnce) {
  interact->m_Key = "escape";
  script->touchDown(1, {900, 450});
  frame();
  EXPECT_TRUE(input->getKeyDown("escape"));
  // The name changes while the finger still holds the button: escape must be let go, and the
  // unknown name, met in three frames, is logged once.
  interact->m_Key = "pause";
  frames(3, 0.1);
  EXPECT_FALSE(input->getKey("escape"));
  EXPECT_EQ(log.count("Interact: touch button key 'pause' is unknown"), 1);
}

TEST_F(TouchRig, LookPadMotionDrivesLookAxesPerFrame) {
  // The finger moves by 40 and -20 px, giving 4 and -2. The invert flag that Mouse Y has in the
  // axis file does not flip the touch motion.
  script->touchDown(2, {600, 250}).touchMove(2, {640, 230}, When::frame(1));
  frames(2, 0.1);
  EXPECT_FLOAT_EQ(input->getAxis("Mouse X"), 4.0f);  // 40 px × 0.1
  EXPECT_FLOAT_EQ(input->getAxis("Mouse Y"), -2.0f);
  frame();  // the finger rests
  EXPECT_EQ(input->getAxis("Mouse X"), 0.0f);
}

TEST_F(TouchRig, TwoFingersDriveStickAndButtonTogether) {
  // Finger 0 ends 50 px left of where it landed, the full radius, while finger 1 rests on the
  // button; neither control disturbs the other.
  script->touchDown(0, {150, 100}).touchDown(1, {900, 450}).touchMove(0, {100, 100}, When::frame(1));
  frames(2, 0.1);
  EXPECT_FLOAT_EQ(input->getAxis("Horizontal"), -1.0f);
  EXPECT_TRUE(input->getKey("e"));
}

TEST_F(TouchRig, TouchAxisOnAnAxisThatIsNotSetUpIsReportedOnce) {
  // The stick is held for three frames with this name, yet the log gets one message.
  stick->m_VerticalAxis = "Forward";
  script->touchDown(0, {150, 100});
  frames(3, 0.1);
  EXPECT_EQ(log.count("Input axis 'Forward' is not set up"), 1);
}

}  // namespace
}  // namespace ink::test

namespace ink::test {
namespace {

// On the 400 x 400 screen used below, the stick fills the lower left quarter and the skip button
// the upper right one. Skip starts inactive, so the button takes no touches until a test shows it.
constexpr const char* kRigScene = R"({
  "objects": [
    { "name": "TouchRig", "children": [
      { "name": "Joystick", "components": [ { "type": "TouchStick", "m_Center": [0.25, 0.25], "m_Size": [0.5, 0.5],
                                              "m_Radius": 0.2 } ] },
      { "name": "Skip", "active": false,
        "components": [ { "type": "TouchButton", "m_Key": "return", "m_Center": [0.75, 0.75], "m_Size": [0.5, 0.5] } ] }
    ] }
  ] })";

TEST_F(InputTest, RigFromASceneFileDrivesKeysAndAxesUntilItsRootIsHidden) {
  writeContent("Scenes/Rig.scene", kRigScene);
  engine->scenes().loadSceneImmediately("Rig");
  GameObject& rig = *GameObject::find("TouchRig");
  script->screenSize({400, 400});
  script->touchDown(0, {100, 100}).touchMove(0, {140, 100}, When::frame(1));
  script->touchDown(1, {300, 300}, When::frame(1));  // the skip prompt is hidden: nothing takes this finger
  frames(2, 0.1);
  EXPECT_FLOAT_EQ(input->getAxis("Horizontal"), 0.5f);  // 40 px of an 80 px radius
  EXPECT_FALSE(input->getKey("return"));

  rig.transform().find("Skip")->gameObject().setActive(true);
  // Finger 1 is already down at this spot but landed while Skip was hidden, so pressing the button
  // takes a new finger.
  script->touchDown(2, {300, 300});
  frame();
  EXPECT_TRUE(input->getKeyDown("return"));

  // Hiding the root silences both controls below it. The held key must still get its up edge, so
  // that return is not left stuck down.
  rig.setActive(false);
  frame();
  EXPECT_EQ(input->getAxis("Horizontal"), 0.0f);
  EXPECT_FALSE(input->getKey("return"));
  EXPECT_TRUE(input->getKeyUp("return"));
}

}  // namespace
}  // namespace ink::test
