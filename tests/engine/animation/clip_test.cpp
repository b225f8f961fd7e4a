/*
 * Plays small JSON clips on an Animator and checks what reaches the scene: event calls on a
 * behaviour, curve values on transforms and components, and blended poses during a cross-fade. A
 * test writes its clip first, then a controller that names it, then steps frames of 1/60 s and
 * compares against values worked out from the keys. Names in the clips resolve to C++ members
 * through the registrations made in the fixture's set-up. Load-time checks of clip files and the
 * skipping of poses for unseen animators are covered too.
 */
#include <gtest/gtest.h>

#include "engine/animation/animated_properties.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_module.hpp"
#include "tests/engine/animation/animation_fixture.hpp"

namespace ink::test {
namespace {

// Receives clip events and records what it saw.
class Listener : public Behaviour {
 public:
  int wakes = 0;
  float lastFloat = 0;
  std::string lastString;
  void PlayWake() { ++wakes; }
  void Shake(float amount) { lastFloat = amount; }
  void Say(const std::string& line) { lastString = line; }
};

// Reads the pose in lateUpdate, after the animation phase.
class PoseReader : public Behaviour {
 public:
  // Start at -1, a value the clip does not produce, so a callback that has not run cannot pass for
  // a pose at 0.
  float seenInUpdate = -1, seenInLate = -1;
  void update() override { seenInUpdate = transform().localPosition().x; }
  void lateUpdate() override { seenInLate = transform().localPosition().x; }
};

// A component with one plain float, there to show that a curve can drive a field of a component
// type the test itself registers.
class Lantern : public Behaviour {
 public:
  float m_Glow = 0;
};

class Clips : public AnimationTest {
 protected:
  // Clip events and curves name their targets by string, so the names are registered before a clip
  // is played. The three methods cover an event with no argument, one with a float and one with a
  // string.
  void SetUp() override {
    AnimationTest::SetUp();
    registerAnimationMethod("PlayWake", &Listener::PlayWake);
    registerAnimationMethod("Shake", &Listener::Shake);
    registerAnimationMethod("Say", &Listener::Say);
    registerComponent<Lantern>("Lantern");
    registerAnimatedProperty<Lantern>("Lantern", "m_Glow", &Lantern::m_Glow);
  }
  // Wraps a clip in a controller with a single state and no defaultState; that state is the one
  // that plays. Write the clip before calling this, because the controller is loaded here and
  // looks its clip up.
  Animator& single(const std::string& clip) {
    writeContent("Animators/" + clip + ".controller",
                 R"({"states": [{"name": "Only", "clip": "Animations/)" + clip + R"("}]})");
    return makeAnimator("Animators/" + clip);
  }
};

// Wake events lie at 0.5, 1.5, 2.5 and so on in running time, and a step fires those it passes.
// The expected counts follow from the total time played.
TEST_F(Clips, EventsFireOncePerLoopEvenWhenAFrameJumpsPastThem) {
  writeClip("Wake", 1.0f, true,
            R"(, "events": [{"time": 0.5, "function": "PlayWake"}, {"time": 0.0, "function": "Shake", "float": 2.5},
                          {"time": 0.9, "function": "Say", "string": "over here"}])");
  Animator& a = single("Wake");
  Listener& l = a.gameObject().addComponent<Listener>();
  frames(1);
  EXPECT_FLOAT_EQ(l.lastFloat, 2.5f);  // an event at 0 fires on entry
  frames(28);
  EXPECT_EQ(l.wakes, 0);
  // 29 frames reach 0.483 s and 31 reach 0.517 s, so the event at 0.5 falls within these two.
  frames(2);
  EXPECT_EQ(l.wakes, 1);
  frames(180);  // three more loops in small frames
  EXPECT_EQ(l.wakes, 4);
  EXPECT_EQ(l.lastString, "over here");
  // Goes from about 3.517 s to 5.517 s and passes 4.5 and 5.5, so 4 becomes 6.
  a.evaluate(2.0f);  // one step covering two whole loops (longer than any frame the clock allows)
  EXPECT_EQ(l.wakes, 6);
  engine->time().setTimeScale(5.0f);
  // Six steps of 0.1 s at time scale 5 add 3 s, from 5.517 to 8.517, and pass three more wake
  // events.
  frames(6, 0.1);  // 0.5 s of scaled time per frame
  EXPECT_EQ(l.wakes, 9);
}

// The number of passes replayed in one step is capped at 64, so a very short looping clip cannot
// make one long step call its events without limit.
TEST_F(Clips, AStepSpanningThousandsOfLoopsFiresOnlyTheLatestPasses) {
  writeClip("Flutter", 0.001f, true, R"(, "events": [{"time": 0, "function": "PlayWake"}])");
  Animator& a = single("Flutter");
  Listener& l = a.gameObject().addComponent<Listener>();
  frames(1);
  // The first frame already covers some 16 loops of this 1 ms clip, so the count starts afresh
  // before the step under test.
  l.wakes = 0;
  a.evaluate(1.0f);  // a thousand loops in one step
  EXPECT_EQ(l.wakes, 64);
}

TEST_F(Clips, AnEventWithoutReceiverIsLoggedOnceAndANonLoopingClipFiresOnce) {
  // GameFinale sits exactly at the clip's end and must still be reached. No method is registered
  // under that name, which gives the log line.
  writeClip("Finale", 0.5f, false, R"(, "events": [{"time": 0.5, "function": "GameFinale"}, {"time": 0.2, "function": "PlayWake"}])");
  Animator& a = single("Finale");
  Listener& l = a.gameObject().addComponent<Listener>();
  // Two seconds, four times the clip's length: neither the event nor the log line may repeat once
  // the clip has stopped at its end.
  frames(120);
  EXPECT_EQ(l.wakes, 1);
  EXPECT_EQ(log.count("AnimationEvent 'GameFinale' on clip 'Finale' of 'Figure' has no receiver."), 1);
}

TEST_F(Clips, CurvesDriveChildTransformsAndPropertiesBeforeLateUpdate) {
  // No length is given, so the last key sets it to 2 s. Paths start below the animator's object,
  // and a curve without a path drives that object itself. The path Nowhere matches no child, and
  // the other curves must play regardless.
  writeContent("Animations/Swing.anim", R"({"loop": true, "curves": [
    {"path": "Arm/Hand", "property": "localEulerAngles.y", "keys": [[0, 0], [2, 90]]},
    {"path": "Arm", "property": "localScale.y", "keys": [[0, 1], [2, 3]]},
    {"property": "localPosition.x", "keys": [[0, 0], [2, 4]]},
    {"path": "Lamp", "component": "Lantern", "property": "m_Glow", "keys": [[0, 0], [2, 1]]},
    {"path": "Nowhere", "property": "localPosition.y", "keys": [[0, 0], [2, 1]]}]})");
  Animator& a = single("Swing");
  GameObject& arm = GameObject::create("Arm");
  GameObject& hand = GameObject::create("Hand");
  GameObject& lamp = GameObject::create("Lamp");
  arm.transform().setParent(&a.transform());
  hand.transform().setParent(&arm.transform());
  lamp.transform().setParent(&a.transform());
  hand.transform().setLocalPosition({0, 0.5f, 0});
  Lantern& lantern = lamp.addComponent<Lantern>();
  PoseReader& reader = a.gameObject().addComponent<PoseReader>();
  // Called once the hierarchy and the Lantern are complete, so that the curve paths have objects
  // to find.
  a.rebind();
  frames(60);  // 1 s: halfway
  EXPECT_NEAR(hand.transform().localEulerAngles().y, 45.0f, 1e-3f);
  EXPECT_EQ(hand.transform().localPosition(), glm::vec3(0, 0.5f, 0));  // untouched channels keep their values
  EXPECT_NEAR(arm.transform().localScale().y, 2.0f, 1e-4f);
  EXPECT_NEAR(lantern.m_Glow, 0.5f, 1e-4f);
  EXPECT_NEAR(reader.seenInLate, 2.0f, 1e-4f);
  // The position moves 4 units in 120 frames, and update() runs before the animation phase, so it
  // is one step of 4/120 behind lateUpdate().
  EXPECT_NEAR(reader.seenInUpdate, 2.0f - 4.0f / 120.0f, 1e-4f);  // update saw the previous frame's pose
}

// Both clips hold a constant position, -1 and 1, so x shows the blend weight directly: x = -1 +
// 2w. At 0.25 s of the 0.5 s fade w is 0.5 and x is 0.
TEST_F(Clips, ACrossFadeBlendsThePoses) {
  writeContent("Animations/Left.anim", R"({"loop": true, "curves": [{"property": "localPosition.x", "keys": [[0, -1], [1, -1]]}]})");
  writeContent("Animations/Right.anim", R"({"loop": true, "curves": [{"property": "localPosition.x", "keys": [[0, 1], [1, 1]]}]})");
  writeContent("Animators/Sway.controller", R"({"parameters": [{"name": "Go", "type": "trigger"}],
    "states": [{"name": "L", "clip": "Animations/Left", "transitions": [
                  {"to": "R", "duration": 0.5, "conditions": [{"parameter": "Go", "mode": "if"}]}]},
               {"name": "R", "clip": "Animations/Right"}]})");
  Animator& a = makeAnimator("Animators/Sway");
  frames(2);
  EXPECT_FLOAT_EQ(a.transform().localPosition().x, -1.0f);
  a.setTrigger("Go");
  frames(1);  // the fade starts
  frames(15);  // 0.25 s of 0.5: halfway
  EXPECT_NEAR(a.transform().localPosition().x, 0.0f, 1e-4f);
  frames(15);
  EXPECT_FLOAT_EQ(a.transform().localPosition().x, 1.0f);
  EXPECT_TRUE(a.currentStateInfo().isName("R"));
}

TEST_F(Clips, RotationsBlendTheShortWayAndAStateMayPlayALoopingClipOnce) {
  // From no turn to a quarter turn about Y written as -q: halfway is 45 degrees, not the long way round.
  writeContent("Animations/TurnA.anim", R"({"loop": true, "curves": [
    {"property": "localRotation.y", "keys": [[0, 0], [1, 0]]}, {"property": "localRotation.w", "keys": [[0, 1], [1, 1]]}]})");
  // This is the quarter turn with all signs flipped, the same rotation but with a negative dot
  // product against the identity. Blended without flipping it back, halfway would be (y -0.354, w
  // 0.146), a turn of -135 degrees instead of 45.
  writeContent("Animations/TurnB.anim", R"({"loop": true, "curves": [
    {"property": "localRotation.y", "keys": [[0, -0.70710678], [1, -0.70710678]]},
    {"property": "localRotation.w", "keys": [[0, -0.70710678], [1, -0.70710678]]}],
    "events": [{"time": 0.1, "function": "PlayWake"}]})");
  writeContent("Animators/Turn.controller", R"({"parameters": [{"name": "Go", "type": "trigger"}],
    "states": [{"name": "A", "clip": "Animations/TurnA", "transitions": [
                  {"to": "B", "duration": 0.5, "conditions": [{"parameter": "Go", "mode": "if"}]}]},
               {"name": "B", "clip": "Animations/TurnB", "loop": false}]})");
  Animator& a = makeAnimator("Animators/Turn");
  Listener& l = a.gameObject().addComponent<Listener>();
  frames(1);
  a.setTrigger("Go");
  frames(1);
  frames(15);
  EXPECT_NEAR(a.transform().localEulerAngles().y, 45.0f, 1e-2f);
  frames(120);
  EXPECT_NEAR(a.transform().localEulerAngles().y, 90.0f, 1e-2f);
  EXPECT_FALSE(a.currentStateInfo().loop);
  EXPECT_EQ(l.wakes, 1);  // played once
}

TEST_F(Clips, LightsFadeThroughTheirRegisteredFields) {
  // Installed here after the animation module, the reverse of the order the glTF tests use, and
  // before the clip with its Light curves is loaded.
  installRenderModule(*engine);
  writeContent("Animations/Flicker.anim", R"({"curves": [
    {"path": "Bulb", "component": "Light", "property": "intensity", "keys": [[0, 2], [1, 0]]},
    {"path": "Bulb", "component": "Light", "property": "color.a", "keys": [[0, 1], [1, 0]]}]})");
  Animator& a = single("Flicker");
  GameObject& bulb = GameObject::create("Bulb");
  bulb.transform().setParent(&a.transform());
  Light& light = bulb.addComponent<Light>();
  a.rebind();
  frames(30);
  EXPECT_NEAR(light.intensity, 1.0f, 1e-4f);
  EXPECT_NEAR(light.color.a, 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(light.color.r, 1.0f);
  // 70 frames run past the 1 s end. The clip does not loop, so it stays on its last keys, and a
  // light with intensity 0 counts as off.
  frames(40);
  EXPECT_FALSE(light.isOn());
}

TEST_F(Clips, ClipFilesAreCheckedWhenLoaded) {
  writeContent("Animations/Typo.anim", R"({"curves": [{"property": "localPositon.x", "keys": [[0, 0]]}]})");
  EXPECT_EQ(engine->resources().load<AnimationClip>("Animations/Typo"), nullptr);
  EXPECT_TRUE(log.contains("unknown transform property 'localPositon.x'"));
  // Pairs of clip text and expected message. The 1 ms minimum also holds for a length taken from
  // the keys, as with the last key at 1e-9. 1e300 does not fit a float, and 1e30 is whole but does
  // not fit an int.
  const std::pair<const char*, const char*> bad[] = {
      {R"({"length": 1e-7, "loop": true})", "a clip's length must be at least 1 ms (or 0)"},
      {R"({"length": 1e-30, "loop": true})", "a clip's length must be at least 1 ms (or 0)"},
      {R"({"length": 1e300})", "a clip's length is out of range"},
      {R"({"curves": [{"property": "localPosition.x", "keys": [[0, 0], [1e-9, 1]]}]})", "at least 1 ms"},
      {R"({"events": [{"time": 0, "function": "F", "int": 1e30}]})", "an event's int must be a whole number"},
  };
  int n = 0;
  for (const auto& [text, fault] : bad) {
    // A new path per text, so that a load does not meet the result of an earlier one.
    const std::string path = "Animations/Bad" + std::to_string(++n);
    writeContent(path + ".anim", text);
    EXPECT_EQ(engine->resources().load<AnimationClip>(path), nullptr) << text;
    EXPECT_TRUE(log.contains(fault)) << text;
  }
  writeClip("Plain", 2.0f, false);
  auto clip = engine->resources().load<AnimationClip>("Animations/Plain");
  ASSERT_TRUE(clip);
  EXPECT_FLOAT_EQ(clip->length, 2.0f);
  // A quarter of the way along 0 to 1 gives 0.25; an eased curve with flat ends would give about
  // 0.156 here.
  EXPECT_NEAR(clip->curves[0].curve.evaluate(0.5f), 0.25f, 1e-5f);  // [t, v] keys make straight lines
}

}  // namespace
}  // namespace ink::test


namespace ink::test {
namespace {

TEST_F(Clips, CulledAnimatorsComputePosesOnlyWhenSeenOrAsked) {
  installRenderModule(*engine);
  writeClip("Sway", 1.0f, true);
  Animator& a = single("Sway");
  // In this mode the state time runs on while the object is unseen; only the work of sampling the
  // curves is skipped. The cube on the child gives the animator something that a camera can see.
  a.cullingMode = AnimatorCullingMode::CullUpdateTransforms;
  GameObject& body = GameObject::create("Body");
  body.transform().setParent(&a.transform());
  body.addComponent<MeshFilter>().mesh = Mesh::primitive(PrimitiveType::Cube);
  body.addComponent<MeshRenderer>();
  a.transform().setPosition({0, 0, 5});
  frames(30);
  EXPECT_EQ(a.poseSamples(), 0);  // no camera sees it
  EXPECT_NEAR(a.currentStateInfo().normalizedTime, 0.5f, 1e-4f);
  // Forces the pose for the current time, so x jumps straight to 0.5 without the frames between
  // having been sampled.
  a.ensurePose();
  EXPECT_EQ(a.poseSamples(), 1);
  EXPECT_NEAR(a.transform().localPosition().x, 0.5f, 1e-4f);
  a.ensurePose();
  EXPECT_EQ(a.poseSamples(), 1);  // already current this frame
  GameObject::create("Cam").addComponent<Camera>();
  // With a camera looking at the cube, the six frames take one sample each, which with the earlier
  // forced one makes 7.
  frames(6);
  EXPECT_EQ(a.poseSamples(), 7);
}

}  // namespace
}  // namespace ink::test
