// Value tweens: easing, relative and from ends, loops, delay, speed, update clocks and zero durations.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/app/engine.hpp"
#include "engine/math/animation_curve.hpp"
#include "engine/math/mathf.hpp"
#include "engine/tween/tween_manager.hpp"
#include "tests/engine/tween/tween_fixture.hpp"

namespace ink::test {
namespace {

using ::testing::ElementsAre;

// Checks how a value tween maps elapsed time to a value under different easings, loops, delays and
// clocks. A test configures a tween on the fixture's value, runs frames of chosen length with step
// and compares the result with a number worked out by hand. Linear easing is set where the timing
// matters, so that the value shows the position on the timeline directly. Without it the default
// applies: half way, OutQuad gives 1 - 0.5 * 0.5 = 0.75, hence 7.5 of 10.
TEST_F(TweenTest, DefaultEasingIsOutQuad) {
  floatTween(10.0f, 1.0f);
  step(0.5);
  EXPECT_FLOAT_EQ(value, 7.5f);
  step(0.5);
  EXPECT_FLOAT_EQ(value, 10.0f);
}

TEST_F(TweenTest, StartValueIsReadWhenTheTweenStarts) {
  floatTween(10.0f, 1.0f).setEase(Ease::Linear).setDelay(0.5f);
  // The start is read as 6 when the delay ends, so half way to 10 is 8. A start read at creation
  // would be 0 and give 5.
  value = 6.0f;  // changed after creation, before the delay ends
  step(0.5);
  step(0.5);
  EXPECT_FLOAT_EQ(value, 8.0f);
}

TEST_F(TweenTest, RelativeAndFromEnds) {
  value = 2.0f;
  floatTween(3.0f, 1.0f).setEase(Ease::Linear).setRelative();
  step(1.0);
  EXPECT_FLOAT_EQ(value, 5.0f);

  // The value is 5 at this point. The tween jumps to 20 and runs back to 5, passing (20 + 5) / 2 =
  // 12.5 half way.
  floatTween(20.0f, 1.0f).setEase(Ease::Linear).from();
  EXPECT_FLOAT_EQ(value, 20.0f) << "a from tween applies its start value at once";
  step(0.5);
  EXPECT_FLOAT_EQ(value, 12.5f);
  step(0.5);
  EXPECT_FLOAT_EQ(value, 5.0f);
}

TEST_F(TweenTest, ZeroDurationCompletesWithItsCallbacksOnTheNextUpdate) {
  value = 1.0f;
  floatTween(4.0f, 0.0f)
      .onStart(note("start"))
      .onUpdate(note("update"))
      .onStepComplete(note("step"))
      .onComplete(note("complete"))
      .onKill(note("kill"));
  EXPECT_FLOAT_EQ(value, 1.0f);
  EXPECT_TRUE(events.empty());
  // A frame of zero length still runs an update, and that one update takes the tween through its
  // whole life.
  step(0.0);
  EXPECT_FLOAT_EQ(value, 4.0f);
  EXPECT_THAT(events, ElementsAre("start", "update", "step", "complete", "kill"));
}

TEST_F(TweenTest, YoyoLoopsGoThereAndBack) {
  Tween t = floatTween(10.0f, 1.0f).setEase(Ease::Linear).setLoops(3, LoopType::Yoyo).onStepComplete(note("step"));
  step(0.25);
  EXPECT_FLOAT_EQ(value, 2.5f);
  step(1.0);  // 0.25 into the way back
  EXPECT_FLOAT_EQ(value, 7.5f);
  EXPECT_EQ(t.completedLoops(), 1);
  // This single frame crosses the ends of the second and third loops, at 2 and 3 seconds, and
  // onStepComplete must be reported for both.
  step(1.75);
  EXPECT_FLOAT_EQ(value, 10.0f) << "an odd count of yoyo loops ends at the end";
  EXPECT_EQ(events.size(), 3u);
  EXPECT_FALSE(t.isActive());
}

TEST_F(TweenTest, YoyoEasesTheWayBackInMirror) {
  floatTween(10.0f, 1.0f).setEase(Ease::InQuad).setLoops(2, LoopType::Yoyo);
  step(0.25);
  const float out = value;
  // The time is now 1.75, and 0.75 into the way back mirrors 0.25 of the way out: 10 * 0.25 * 0.25
  // = 0.625. Easing the way back afresh would give 10 * (1 - 0.5625) = 4.375.
  step(1.5);  // 0.75 into the way back: the same point of the path
  EXPECT_FLOAT_EQ(value, out);
}

TEST_F(TweenTest, IncrementalLoopsBuildOnEachOther) {
  floatTween(2.0f, 1.0f).setEase(Ease::Linear).setLoops(3, LoopType::Incremental);
  // One finished loop adds 2 and half of the second adds 1, giving 3. Three full loops end at 6.
  step(1.5);
  EXPECT_FLOAT_EQ(value, 3.0f);
  step(1.5);
  EXPECT_FLOAT_EQ(value, 6.0f);
}

TEST_F(TweenTest, DelayRunsOnceBeforeTheFirstLoop) {
  floatTween(10.0f, 1.0f).setEase(Ease::Linear).setDelay(2.0f).setLoops(2, LoopType::Restart);
  step(1.0);
  EXPECT_FLOAT_EQ(value, 0.0f);
  // At 2.5 seconds the tween is 0.5 into its first loop. One second later it is 0.5 into the
  // second, so the value is 5 again.
  step(1.5);
  EXPECT_FLOAT_EQ(value, 5.0f);
  step(1.0);  // second loop, no second delay
  EXPECT_FLOAT_EQ(value, 5.0f);
}

TEST_F(TweenTest, DelayRunsOnceForEndlessYoyo) {
  Tween t = floatTween(1.0f, 1.0f).setEase(Ease::Linear).setDelay(1.0f).setLoops(kInfiniteLoops, LoopType::Yoyo);
  std::vector<float> samples;
  for (int i = 0; i < 12; ++i) {
    step(0.5);
    samples.push_back(value);
  }
  // The first two samples fall in the delay of 1 second. After it the value climbs and falls by
  // 0.5 a sample, with no pause at the turns.
  EXPECT_THAT(samples, ElementsAre(0.0f, 0.0f, 0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f));
  EXPECT_TRUE(t.isPlaying());
}

TEST_F(TweenTest, SpeedBasedDurationComesFromTheDistance) {
  value = 1.0f;
  // The second argument is now a speed: the distance 5 - 1 = 4 at 2 units per second takes 2
  // seconds.
  Tween t = floatTween(5.0f, 2.0f).setSpeedBased().setEase(Ease::Linear);
  step(1.0);
  EXPECT_FLOAT_EQ(value, 3.0f);
  EXPECT_FLOAT_EQ(t.duration(), 2.0f);
  step(1.0);
  EXPECT_FALSE(t.isActive());
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeScaleIsZero) {
  float scaled = 0.0f;
  tween::to<float>([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f).setEase(Ease::Linear);
  floatTween(1.0f, 1.0f).setEase(Ease::Linear).setUnscaled();
  // Stopping scaled time holds the first tween at its start, while the unscaled one still gets the
  // real 0.5 seconds.
  engine->time().setTimeScale(0.0f);
  step(0.5);
  EXPECT_FLOAT_EQ(scaled, 0.0f);
  EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenTest, FixedStepTweensAdvanceByTheFixedDelta) {
  Tween t = floatTween(1.0f, 1.0f).setEase(Ease::Linear).setUpdate(UpdateType::Fixed);
  step(0.1);  // five fixed steps of 0.02
  EXPECT_NEAR(value, 0.1f, 1e-5);
  EXPECT_NEAR(t.elapsed(), 0.1f, 1e-5);
}

TEST_F(TweenTest, KillingAndRestartingEachFixedStepReusesPooledTweens) {
  auto& manager = engine->service<tween::detail::TweenManager>();
  float fov = 60.0f;
  int restarts = 0;
  engine->addHook(Phase::FixedStep, [&] {
    // The first kill finds nothing. After that the tween from the previous fixed step is replaced,
    // and the new one starts from the current fov, so progress is kept. Two frames of five fixed
    // steps make ten restarts, yet the pool must stay at two or fewer.
    tween::kill(7);
    tween::to<float>([&fov] { return fov; }, [&fov](float v) { fov = v; }, 75.0f, 0.5f).setId(7);
    ++restarts;
  }, -1);
  step(0.1);
  step(0.1);
  EXPECT_EQ(restarts, 10);
  EXPECT_GT(fov, 60.0f);
  EXPECT_EQ(manager.activeCount(), 1u);
  EXPECT_LE(manager.pooledCount(), 2u) << "killed tweens go back to the pool and are reused";
}

TEST_F(TweenTest, EveryValueTypeThroughGetterAndSetter) {
  glm::vec2 anchored(0.0f);
  Color ambient(0, 0, 0, 1);
  glm::quat spin(1, 0, 0, 0);
  tween::to<glm::vec2>([&] { return anchored; }, [&](glm::vec2 v) { anchored = v; }, {4, -2}, 1.0f)
      .setEase(Ease::Linear);
  tween::to<Color>([&] { return ambient; }, [&](Color c) { ambient = c; }, {1, 0.5f, 0, 0}, 1.0f).setEase(Ease::Linear);
  tween::to<glm::quat>([&] { return spin; }, [&](glm::quat q) { spin = q; }, quat::euler(0, 90, 0), 1.0f)
      .setEase(Ease::Linear);
  // Half way, the components are plain averages, alpha included (1 to 0 gives 0.5), while the
  // quaternion has turned 45 of its 90 degrees.
  step(0.5);
  EXPECT_EQ(anchored, glm::vec2(2, -1));
  EXPECT_EQ(ambient, Color(0.5f, 0.25f, 0, 0.5f));
  EXPECT_NEAR(quat::angle(spin, quat::euler(0, 45, 0)), 0.0f, 0.05f);
}

TEST_F(TweenTest, DefaultsApplyToNewTweensAndSetUpRestoresThem) {
  tween::defaults().ease = Ease::Linear;
  floatTween(10.0f, 1.0f);
  step(0.5);
  EXPECT_FLOAT_EQ(value, 5.0f);
  // The fixture's SetUp makes the same call, so an ease changed in one test does not carry over
  // into the next.
  installTweenModule(*engine);  // set-up at boot: default settings again
  EXPECT_EQ(tween::defaults().ease, Ease::OutQuad);
}

TEST_F(TweenTest, CustomCurveEasing) {
  floatTween(10.0f, 2.0f).setEase(AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 1, 0, 0}}));
  // One of 2 seconds is curve time 0.5, where the second key already has the value 1.
  step(1.0);
  EXPECT_FLOAT_EQ(value, 10.0f) << "the curve reaches its end half way";
}

}  // namespace
}  // namespace ink::test
