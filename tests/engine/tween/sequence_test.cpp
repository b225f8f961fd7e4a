// Sequences: timeline building, callback times under coarse and fine steps, loops, nesting and re-entrancy.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "tests/engine/tween/tween_fixture.hpp"

namespace ink::test {
namespace {

using ::testing::ElementsAre;

// Adds a linear tween of a plain float to the tween fixture. With linear easing the expected
// values below follow directly from the elapsed share of the duration.
class SequenceTest : public TweenTest {
 protected:
  Tween linear(float& v, float end, float duration) {
    // Getter and setter hold a reference to v, so the variable must stay alive as long as the
    // tween may be updated.
    return tween::to<float>([&v] { return v; }, [&v](float x) { v = x; }, end, duration).setEase(Ease::Linear);
  }
};

TEST_F(SequenceTest, AppendJoinInsertAndIntervalsBuildTheTimeline) {
  float a = 0, b = 0, c = 0, d = 0;
  Sequence s = tween::sequence()
                   .append(linear(a, 1, 1.0f))    // 0..1
                   .join(linear(b, 1, 0.5f))      // 0..0.5
                   .appendInterval(0.5f)          // 1..1.5
                   .append(linear(c, 1, 1.0f))    // 1.5..2.5
                   .insert(3.0f, linear(d, 1, 1.0f).setDelay(0.5f));  // 3.5..4.5
  // The inserted tween ends last: 3.0 + 0.5 delay + 1.0 duration. Its delay counts towards the
  // sequence's length.
  EXPECT_FLOAT_EQ(s.duration(), 4.5f);
  step(0.25);
  EXPECT_FLOAT_EQ(a, 0.25f);
  EXPECT_FLOAT_EQ(b, 0.5f);
  step(1.5);  // 1.75
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_FLOAT_EQ(c, 0.25f);
  step(2.0);  // 3.75
  EXPECT_FLOAT_EQ(c, 1.0f);
  EXPECT_FLOAT_EQ(d, 0.25f);
  step(1.0);
  EXPECT_FLOAT_EQ(d, 1.0f);
  EXPECT_FALSE(s.isActive());
}

// Callbacks at 0, 0.5, 1 (twice), 1.5 and the sequence's end, under steps of every size.
class SequenceCallbackTimes : public SequenceTest, public ::testing::WithParamInterface<double> {};

// The callbacks are inserted out of time order, so the expected order shows that they are sorted
// by time, with insertion order deciding between the two at 1.0. Each entry also records how far
// the tween had moved when the callback ran.
TEST_P(SequenceCallbackTimes, FireOnceEachInTimeThenInsertionOrder) {
  float moved = 0.0f;
  std::vector<std::pair<std::string, float>> fired;
  Sequence s = tween::sequence();
  auto at = [&](std::string name) {
    // The name is captured by copy, because the parameter is gone by the time the callback runs.
    return [&, name] { fired.emplace_back(name, moved); };
  };
  s.insert(0.0f, linear(moved, 1.0f, 1.0f))
      .insertCallback(1.0f, at("one-first"))
      .insertCallback(0.5f, at("half"))
      .insertCallback(1.0f, at("one-second"))
      .insertCallback(0.0f, at("zero"))
      .insertCallback(1.5f, at("one-and-half"))
      .appendInterval(0.5f)
      .appendCallback(at("end"));
  const double dt = GetParam();
  // The limit keeps a sequence that never ends from hanging the test; even the smallest step
  // covers more than 3 s in 200 rounds.
  for (int i = 0; i < 200 && s.isActive(); ++i) step(dt);
  ASSERT_EQ(fired.size(), 6u);
  std::vector<std::string> order;
  for (auto& [name, _] : fired) order.push_back(name);
  EXPECT_THAT(order, ElementsAre("zero", "half", "one-first", "one-second", "one-and-half", "end"));
  EXPECT_FLOAT_EQ(fired[2].second, 1.0f) << "a callback sees the tweens that ended before it at their end";
  EXPECT_FALSE(s.isActive());
}

// The large steps are the hard cases: 0.7 passes 0 and 0.5 in its first step and both callbacks at
// 1.0 in its second, while 5.0 crosses the whole timeline at once.
INSTANTIATE_TEST_SUITE_P(Steps, SequenceCallbackTimes, ::testing::Values(0.02, 1.0 / 60.0, 0.25, 0.7, 5.0));

TEST_F(SequenceTest, FixedStepSequenceJumpingPastSeveralCallbacksFiresEachOnce) {
  std::vector<int> fired;
  Sequence s = tween::sequence().setUpdate(UpdateType::Fixed);
  // The times run from 0 to 0.004 s, all inside a single fixed step of 0.02 s. The index is
  // captured by copy since the loop variable changes.
  for (int i = 0; i < 5; ++i) s.insertCallback(0.001f * i, [&, i] { fired.push_back(i); });
  step(0.02);
  EXPECT_THAT(fired, ElementsAre(0, 1, 2, 3, 4));
}

// One step crosses the whole timeline, and the kill at 1.0 has to cut off even the callback
// inserted after it for the same time.
TEST_F(SequenceTest, CallbackKillingItsSequenceStopsEverythingAfterIt) {
  float a = 0.0f;
  Sequence s = tween::sequence();
  s.insert(0.0f, linear(a, 1.0f, 2.0f))
      .insertCallback(0.5f, note("before"))
      .insertCallback(1.0f, [&] { s.kill(); })
      .insertCallback(1.0f, note("same time, later"))
      .insertCallback(1.5f, note("after"))
      .onKill(note("killed"));
  step(5.0);
  EXPECT_THAT(events, ElementsAre("before", "killed"));
  EXPECT_FALSE(s.isActive());
  // The tween has already been moved by the whole step when the kill happens, so it reads 1 and
  // not the 0.5 that belongs to time 1.0.
  EXPECT_FLOAT_EQ(a, 1.0f) << "its tweens went as far as the sequence did";
  step(1.0);
  EXPECT_FLOAT_EQ(a, 1.0f);
}

// complete() is called while the sequence is working through its own callbacks. The callback at
// 1.5 lies beyond this step's 0.75 s, so it can only come from the completion, and it must not
// come twice.
TEST_F(SequenceTest, CallbackCompletingItsSequenceRunsTheRestOnce) {
  float a = 0.0f;
  Sequence s = tween::sequence();
  s.insert(0.0f, linear(a, 1.0f, 2.0f))
      .insertCallback(0.5f, [&] {
        events.push_back("complete it");
        s.complete();
      })
      .insertCallback(1.5f, note("later"))
      .onComplete(note("done"));
  step(0.75);
  EXPECT_THAT(events, ElementsAre("complete it", "later", "done"));
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_FALSE(s.isActive());
}

TEST_F(SequenceTest, CallbackRestartingItsSequenceReplaysIt) {
  float a = 0.0f;
  int passes = 0;
  Sequence s = tween::sequence();
  // The callback restarts at the end of the first and second pass and lets the third one finish,
  // so three passes are counted in all.
  s.append(linear(a, 1.0f, 1.0f)).appendCallback([&] {
    if (++passes < 3) s.restart();
  });
  step(0.5);
  step(0.5);  // first end: restarted
  EXPECT_FLOAT_EQ(a, 0.0f);
  EXPECT_TRUE(s.isActive());
  step(1.0);
  step(1.0);
  EXPECT_EQ(passes, 3);
  EXPECT_FALSE(s.isActive());
}

TEST_F(SequenceTest, NestedSequencesPlayInsideTheirParent) {
  float a = 0, b = 0;
  Sequence inner = tween::sequence().append(linear(b, 1.0f, 1.0f)).appendCallback(note("inner end"));
  Sequence outer = tween::sequence().append(linear(a, 1.0f, 1.0f)).append(inner).appendCallback(note("outer end"));
  EXPECT_FLOAT_EQ(outer.duration(), 2.0f);
  EXPECT_TRUE(inner.isNested());
  step(1.5);
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_FLOAT_EQ(b, 0.5f);
  // Has no effect on a nested sequence, as the rest of the test shows: b still reaches its end and
  // both callbacks run.
  inner.kill();  // nested: driven by the outer sequence
  step(1.0);
  EXPECT_FLOAT_EQ(b, 1.0f);
  // Both callbacks fall at 2.0; the inner sequence finishes before its parent goes on.
  EXPECT_THAT(events, ElementsAre("inner end", "outer end"));
}

TEST_F(SequenceTest, YoyoSequencePlaysBackwards) {
  float a = 0.0f;
  Sequence s = tween::sequence().append(linear(a, 4.0f, 1.0f)).setLoops(2, LoopType::Yoyo);
  step(0.5);
  EXPECT_FLOAT_EQ(a, 2.0f);
  // At 1.25 s the second loop is a quarter of the way back: 4 * (1 - 0.25) = 3.
  step(0.75);
  EXPECT_FLOAT_EQ(a, 3.0f);
  step(1.0);
  EXPECT_FLOAT_EQ(a, 0.0f);
  EXPECT_FALSE(s.isActive());
}

TEST_F(SequenceTest, NestedSequenceRunsBackInsideAYoyoParent) {
  float a = 0.0f, b = 0.0f;
  Sequence inner = tween::sequence().append(linear(b, 2.0f, 1.0f));
  // The handle is dropped at once; the sequence goes on playing without it.
  tween::sequence().append(linear(a, 1.0f, 1.0f)).append(inner).setLoops(2, LoopType::Yoyo);
  step(2.0);
  EXPECT_FLOAT_EQ(b, 2.0f);
  // 2.5 s is half a second into the way back, which mirrors position 1.5 of the parent and so 0.5
  // of the inner sequence: b = 2 * 0.5. A second later the position is 0.5, where b is back at its
  // start and a is at 0.5.
  step(0.5);  // back through the inner sequence
  EXPECT_FLOAT_EQ(b, 1.0f);
  step(1.0);
  EXPECT_FLOAT_EQ(b, 0.0f);
  EXPECT_FLOAT_EQ(a, 0.5f);
  step(1.0);
  EXPECT_FLOAT_EQ(a, 0.0f);
}

TEST_F(SequenceTest, RestartLoopsReplayCallbacks) {
  float a = 0.0f;
  int zero = 0, end = 0;
  Sequence s = tween::sequence()
                   .insertCallback(0.0f, [&] { ++zero; })
                   .append(linear(a, 1.0f, 1.0f))
                   .appendCallback([&] { ++end; })
                   .setLoops(3);
  step(0.5);
  EXPECT_EQ(zero, 1);
  // Crosses the loop border at 1.0: the end callback of the first pass and the zero callback of
  // the second both run in this step, and a is halfway again.
  step(1.0);
  EXPECT_EQ(zero, 2);
  EXPECT_EQ(end, 1);
  EXPECT_FLOAT_EQ(a, 0.5f);
  // Far more time than is left; the surplus must not add a fourth pass.
  step(10.0);
  EXPECT_EQ(zero, 3);
  EXPECT_EQ(end, 3);
  EXPECT_FALSE(s.isActive());
}

// A sequence of length zero still needs one update, but that update may have no time in it.
TEST_F(SequenceTest, EmptySequenceWithCallbacksAtZeroCompletesOnTheNextUpdate) {
  tween::sequence().appendCallback(note("a")).appendCallback(note("b")).onComplete(note("done"));
  step(0.0);
  EXPECT_THAT(events, ElementsAre("a", "b", "done"));
}

TEST_F(SequenceTest, ASequenceIsFixedOnceItPlays) {
  float a = 0.0f;
  Sequence s = tween::sequence().append(linear(a, 1.0f, 1.0f));
  step(0.25);
  s.append(linear(a, 5.0f, 1.0f));
  // The late append is refused with a log message and leaves the length as it was.
  EXPECT_FLOAT_EQ(s.duration(), 1.0f);
  EXPECT_TRUE(log.contains("cannot be changed once it has started"));
}


TEST_F(SequenceTest, RestartReplaysFromTheStart) {
  float a = 0.0f;
  int calls = 0;
  // Without setAutoKill(false) the sequence would be gone after its end and could not be
  // restarted.
  Sequence s = tween::sequence().append(linear(a, 2.0f, 1.0f)).appendCallback([&] { ++calls; }).setAutoKill(false);
  step(2.0);
  EXPECT_TRUE(s.isComplete());
  s.restart();
  EXPECT_FLOAT_EQ(a, 0.0f);
  step(0.5);
  EXPECT_FLOAT_EQ(a, 1.0f);
  step(1.0);
  EXPECT_EQ(calls, 2);
}

TEST_F(SequenceTest, NestedTweenOfADestroyedTargetIsSkipped) {
  GameObject& node = GameObject::create("Prop");
  Transform& t = node.transform();
  float a = 0.0f;
  int calls = 0;
  Sequence s = tween::sequence()
                   .append(tween::move(t, {0, 1, 0}, 1.0f).onUpdate([&] { ++calls; }))
                   .join(linear(a, 1.0f, 2.0f));
  step(0.5);
  const int seen = calls;
  destroy(node);
  step(0.25);  // destroyed at the end of this frame
  step(2.0);
  // Destruction is deferred to the end of the frame, so the move tween may update once more before
  // its target is gone.
  EXPECT_LE(calls, seen + 1);
  EXPECT_FLOAT_EQ(a, 1.0f) << "the rest of the sequence runs on";
  EXPECT_FALSE(s.isActive());
}

TEST_F(SequenceTest, CallbacksMayStartNewSequences) {
  std::vector<int> order;
  Sequence first = tween::sequence();
  first.insertCallback(0.5f, [&] {
    order.push_back(1);
    // Starts a sequence while the tweens are being updated. The extra step of 0.0 below gives it
    // an update of its own, so the test does not depend on whether it already runs within the
    // current one.
    tween::sequence().insertCallback(0.0f, [&] { order.push_back(2); });
  });
  step(1.0);
  step(0.0);
  EXPECT_THAT(order, ElementsAre(1, 2));
}

}  // namespace
}  // namespace ink::test
