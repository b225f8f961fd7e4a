/*
 * Drives an Animator through a controller written as JSON and checks which state it is in after a
 * given number of frames. The fixture writes three clips and the controller to the content folder,
 * and a test then loads the controller onto a fresh object, sets parameters, steps the engine and
 * reads currentStateInfo(). Timing checks count frames of 1/60 s, so the numbers depend on the
 * clip lengths, the state speeds and the transition times in the graph. Faulty input is checked
 * through the captured log.
 */
#include <functional>

#include <gtest/gtest.h>

#include "engine/scene/scene_manager.hpp"
#include "tests/engine/animation/animation_fixture.hpp"

namespace ink::test {
namespace {

// Order matters in this graph. With both Speed at 0.5 and Crouch set, Idle goes to Walk because
// that transition is listed before the one to Rest. An anyState entry wins over the current
// state's own list: with Speed and Attack both set, the expected state is Attack, not Walk.
constexpr const char* kGraph = R"({
  "parameters": [{"name": "Speed", "type": "float"}, {"name": "Crouch", "type": "bool"},
                 {"name": "Mode", "type": "int"}, {"name": "Attack", "type": "trigger"},
                 {"name": "Leave", "type": "trigger"}],
  "defaultState": "Idle",
  "states": [
    {"name": "Idle", "clip": "Animations/Loop", "transitions": [
       {"to": "Walk", "conditions": [{"parameter": "Speed", "mode": "greater", "threshold": 0.1}]},
       {"to": "Rest", "conditions": [{"parameter": "Crouch", "mode": "if"}]}]},
    {"name": "Walk", "clip": "Animations/Loop", "speed": 2, "transitions": [
       {"to": "Idle", "conditions": [{"parameter": "Speed", "mode": "less", "threshold": 0.1}]},
       {"to": "Run", "conditions": [{"parameter": "Mode", "mode": "equals", "threshold": 2},
                                    {"parameter": "Crouch", "mode": "ifNot"}]}]},
    {"name": "Run", "clip": "Animations/Loop", "speedParameter": "Speed"},
    {"name": "Attack", "clip": "Animations/Strike", "transitions": [
       {"to": "Idle", "hasExitTime": true, "exitTime": 1, "duration": 0.24}]},
    {"name": "Rest", "clip": "Animations/Once", "transitions": [
       {"to": "Idle", "hasExitTime": true, "exitTime": 0.5}]},
    {"name": "Hide", "transitions": [
       {"to": "Idle", "conditions": [{"parameter": "Leave", "mode": "if"}, {"parameter": "Mode", "mode": "notEqual", "threshold": 9}]}]}
  ],
  "anyState": [
    {"to": "Attack", "conditions": [{"parameter": "Attack", "mode": "if"}]},
    {"to": "Hide", "conditions": [{"parameter": "Mode", "mode": "equals", "threshold": 9}]}
  ]})";

class AnimatorGraph : public AnimationTest {
 protected:
  void SetUp() override {
    AnimationTest::SetUp();
    // The files are in place before a test loads the controller, which names these clips. Strike's
    // 0.49 s lies between frame 29 (0.483 s) and frame 30 (0.5 s), so its end falls clearly inside
    // one step and rounding cannot move it to another frame.
    writeClip("Loop", 1.0f, true);
    writeClip("Strike", 0.49f, false);
    writeClip("Once", 1.0f, false);
    writeContent("Animators/Figure.controller", kGraph);
  }
};

struct Case {
  const char* name;
  std::function<void(Animator&)> set;
  // Steps to run after the parameters are set. Two are enough for Idle to Walk to Run; five, where
  // the state should hold, give a wrong transition time to show.
  int frames;
  const char* expected;
};

TEST_F(AnimatorGraph, TransitionsFollowTheirConditions) {
  const Case cases[] = {
      {"nothing set stays in the default state", [](Animator&) {}, 5, "Idle"},
      {"float above the threshold", [](Animator& a) { a.setFloat("Speed", 0.5f); }, 1, "Walk"},
      {"float below the threshold", [](Animator& a) { a.setFloat("Speed", 0.05f); }, 5, "Idle"},
      {"conditions chain over frames", [](Animator& a) { a.setFloat("Speed", 0.5f); a.setInteger("Mode", 2); }, 2, "Run"},
      {"every condition must hold", [](Animator& a) {
         a.setFloat("Speed", 0.5f);
         a.setInteger("Mode", 2);
         a.setBool("Crouch", true);
       }, 5, "Walk"},
      {"bool condition", [](Animator& a) { a.setBool("Crouch", true); }, 1, "Rest"},
      {"any state with a trigger", [](Animator& a) { a.setFloat("Speed", 0.5f); a.setTrigger("Attack"); }, 1, "Attack"},
      {"any state on an int", [](Animator& a) { a.setInteger("Mode", 9); }, 1, "Hide"},
      {"a reset trigger does nothing", [](Animator& a) { a.setTrigger("Attack"); a.resetTrigger("Attack"); }, 3, "Idle"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Animator& a = makeAnimator("Animators/Figure");
    c.set(a);
    frames(c.frames);
    EXPECT_TRUE(a.currentStateInfo().isName(c.expected)) << a.currentStateInfo().name;
    // A case gets its own animator, so parameters and triggers do not leak into the next. The
    // extra frame runs after the destroy and before another object named Figure is made.
    destroy(a.gameObject());
    frames(1);
  }
}

// A trigger stays set until a transition that names it is taken. In Hide, Leave alone is not
// enough while Mode is 9, and the unfinished match must not use the trigger up.
TEST_F(AnimatorGraph, TriggersAreConsumedByTheTransitionThatUsesThem) {
  Animator& a = makeAnimator("Animators/Figure");
  a.setTrigger("Leave");  // no transition from Idle uses it: it waits
  frames(3);
  EXPECT_TRUE(a.getBool("Leave"));
  a.setInteger("Mode", 9);
  frames(1);
  EXPECT_TRUE(a.currentStateInfo().isName("Hide"));
  frames(10);  // an any-state transition does not re-enter the state it leads to
  // Mode is still 9, so the any-state condition holds throughout these ten frames. They add 10/60
  // = 0.167; entering Hide again on each frame would keep the time near 0.
  EXPECT_GT(a.currentStateInfo().normalizedTime, 0.15f);
  // Makes the notEqual 9 condition true, so Leave finally counts, and also stops the any-state
  // entry from leading back to Hide.
  a.setInteger("Mode", 0);
  frames(1);
  EXPECT_TRUE(a.currentStateInfo().isName("Idle"));
  EXPECT_FALSE(a.getBool("Leave"));
  a.setTrigger("Attack");
  frames(1);
  EXPECT_TRUE(a.currentStateInfo().isName("Attack"));
  EXPECT_FALSE(a.getBool("Attack"));
  frames(1);
  EXPECT_TRUE(a.currentStateInfo().isName("Attack"));  // consumed: it does not restart
  EXPECT_GT(a.currentStateInfo().normalizedTime, 0.0f);
}

TEST_F(AnimatorGraph, ExitTimeAndCrossFadeTimeTheHandOver) {
  Animator& a = makeAnimator("Animators/Figure");
  a.setBool("Crouch", true);
  frames(1);
  // Cleared at once, or Idle would go straight back to Rest after the exit time is reached. Rest
  // itself does not look at Crouch.
  a.setBool("Crouch", false);
  ASSERT_TRUE(a.currentStateInfo().isName("Rest"));
  frames(26);  // 0.433 s into a 1 s clip, exit time 0.5
  EXPECT_TRUE(a.currentStateInfo().isName("Rest"));
  // 31 frames make 0.517 s, past half of the 1 s clip.
  frames(5);
  EXPECT_TRUE(a.currentStateInfo().isName("Idle"));

  a.setTrigger("Attack");
  frames(1);
  ASSERT_TRUE(a.currentStateInfo().isName("Attack"));
  frames(29);  // the 0.49 s strike ends, then a 0.24 s cross-fade to Idle
  EXPECT_FALSE(a.isInTransition());
  // Frame 30 reaches 0.5 s, beyond the 0.49 s clip, and starts the fade. Until the fade ends the
  // old state stays current and the new one is reported by nextStateInfo().
  frames(1);
  EXPECT_TRUE(a.isInTransition());
  EXPECT_TRUE(a.currentStateInfo().isName("Attack"));
  EXPECT_TRUE(a.nextStateInfo().isName("Idle"));
  // 14 frames are 0.233 s of the 0.24 s fade, and the fifteenth makes 0.25 s and completes it.
  frames(14);
  EXPECT_TRUE(a.isInTransition());
  frames(1);
  EXPECT_FALSE(a.isInTransition());
  EXPECT_TRUE(a.currentStateInfo().isName("Idle"));
  EXPECT_NEAR(a.currentStateInfo().normalizedTime, 0.25f, 0.02f);  // it kept playing during the fade
}

TEST_F(AnimatorGraph, StateSpeedsAndPlayByName) {
  Animator& a = makeAnimator("Animators/Figure");
  a.play("Walk");
  // Keeps Walk from leaving: its transition to Idle fires when Speed is below 0.1. Mode is not 2,
  // so Run is not reached either.
  a.setFloat("Speed", 1.0f);
  frames(15);
  EXPECT_NEAR(a.currentStateInfo().normalizedTime, 0.5f, 1e-4f);  // speed 2
  // The second argument is the normalized start time. Ten frames at speed 3 add 10/60 * 3 = 0.5,
  // giving 1.0; the value is not wrapped back to 0 although the state loops.
  a.play("Run", 0.5f);
  a.setFloat("Speed", 3.0f);  // Run's speed follows the parameter
  frames(10);
  EXPECT_NEAR(a.currentStateInfo().normalizedTime, 1.0f, 1e-4f);
  EXPECT_TRUE(a.currentStateInfo().loop);
  // The animator's own speed scales the state's, so 0 freezes the time without leaving the state.
  a.speed = 0.0f;
  frames(10);
  EXPECT_NEAR(a.currentStateInfo().normalizedTime, 1.0f, 1e-4f);
  a.play("Nowhere");
  EXPECT_TRUE(a.currentStateInfo().isName("Run"));
  EXPECT_TRUE(log.contains("state 'Nowhere' could not be found"));
  a.setFloat("Missing", 1.0f);
  // Set twice on purpose: an unknown name is logged once, not on each call.
  a.setFloat("Missing", 2.0f);
  a.setBool("Speed", true);  // wrong type
  EXPECT_EQ(log.count("'Missing' does not exist"), 1);
  EXPECT_EQ(log.count("'Speed' is not a bool"), 1);
  // The call with the wrong type left the earlier value alone.
  EXPECT_FLOAT_EQ(a.getFloat("Speed"), 3.0f);
}

// A controller is refused as a whole when a transition leads to a state that is not defined, or
// when it has neither an exit time nor a condition to wait for.
TEST_F(AnimatorGraph, BadControllersAreReportedAndLeaveNull) {
  writeContent("Animators/Bad.controller", R"({"states": [{"name": "A", "transitions": [{"to": "B", "hasExitTime": true}]}]})");
  writeContent("Animators/Bare.controller", R"({"states": [{"name": "A", "transitions": [{"to": "A"}]}]})");
  EXPECT_EQ(engine->resources().load<AnimatorController>("Animators/Bad"), nullptr);
  EXPECT_TRUE(log.contains("unknown state 'B'"));
  EXPECT_EQ(engine->resources().load<AnimatorController>("Animators/Bare"), nullptr);
  EXPECT_TRUE(log.contains("needs an exit time or a condition"));
}

TEST_F(AnimatorGraph, ScenesNameTheControllerAndDisabledAnimatorsHold) {
  writeContent("Scenes/Yard.scene", R"({"objects": [{"name": "Walker", "components": [
    {"type": "Animator", "controller": "Animators/Figure", "speed": 0.5}]}]})");
  engine->scenes().loadSceneImmediately("Yard");
  Animator* a = GameObject::find("Walker")->getComponent<Animator>();
  ASSERT_NE(a, nullptr);
  a->setFloat("Speed", 1.0f);
  frames(1);
  EXPECT_TRUE(a->currentStateInfo().isName("Walk"));
  // The frame that entered Walk adds no time, so 30/60 * 2 * 0.5 = 0.5 exactly.
  frames(30);  // state speed 2 at animator speed 0.5
  EXPECT_NEAR(a->currentStateInfo().normalizedTime, 0.5f, 1e-4f);
  a->setEnabled(false);
  frames(30);
  EXPECT_NEAR(a->currentStateInfo().normalizedTime, 0.5f, 1e-4f);
  // Enabling resumes from the held time: another 0.5 is added to 0.5, with neither a restart nor a
  // catch-up for the frames spent disabled.
  a->setEnabled(true);
  frames(30);
  EXPECT_NEAR(a->currentStateInfo().normalizedTime, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace ink::test
