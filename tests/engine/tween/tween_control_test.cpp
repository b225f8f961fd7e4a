// Steering tweens (pause, restart, complete, kill), finding them by target and id, and dying targets.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "tests/engine/tween/tween_fixture.hpp"

namespace ink::test {
namespace {

using ::testing::ElementsAre;

// Drives tweens through their handles and through the global kill functions, then checks the
// value, the handle's state and the order of callbacks. The floatTween helper animates the
// fixture's value, while note appends a label to events, so a test can compare what ran and when.
// Work happens either at once, inside a call such as complete or kill, or during the update that
// step runs. Several tests act from inside a callback, where the manager is still in the middle of
// that update.
TEST_F(TweenTest, PausePlayRestartRewind) {
  Tween t = floatTween(8.0f, 1.0f).setEase(Ease::Linear);
  step(0.25);
  t.pause();
  EXPECT_FALSE(t.isPlaying());
  // Time spent paused is not made up later: the value holds at 8 * 0.25 = 2, and the next quarter
  // second brings it to 4, not 6.
  step(0.25);
  EXPECT_FLOAT_EQ(value, 2.0f);
  t.play();
  step(0.25);
  EXPECT_FLOAT_EQ(value, 4.0f);
  EXPECT_FLOAT_EQ(t.elapsedPercentage(), 0.5f);

  // Both restart and rewind put the start value back at once, without a frame. After restart the
  // tween runs on; after rewind it stays alive but paused.
  t.restart();
  EXPECT_FLOAT_EQ(value, 0.0f);
  step(0.25);
  EXPECT_FLOAT_EQ(value, 2.0f);

  t.rewind();
  EXPECT_FLOAT_EQ(value, 0.0f);
  EXPECT_TRUE(t.isActive());
  EXPECT_FALSE(t.isPlaying());
}

TEST_F(TweenTest, CompleteAndKill) {
  Tween a = floatTween(8.0f, 1.0f).onComplete(note("a complete")).onKill(note("a kill"));
  a.complete();
  EXPECT_FLOAT_EQ(value, 8.0f);
  EXPECT_FALSE(a.isActive()) << "auto-kill after completion";

  // A separate variable shows that a plain kill leaves the value where it was and skips
  // onComplete, while kill(true) first jumps to the end and completes.
  float other = 0.0f;
  Tween b = tween::to<float>([&] { return other; }, [&](float v) { other = v; }, 3.0f, 1.0f)
                .onComplete(note("b complete"))
                .onKill(note("b kill"));
  b.kill();
  Tween c = floatTween(1.0f, 1.0f).onComplete(note("c complete"));
  c.kill(true);
  EXPECT_FLOAT_EQ(other, 0.0f);
  EXPECT_FLOAT_EQ(value, 1.0f);
  EXPECT_THAT(events, ElementsAre("a complete", "a kill", "b kill", "c complete"));
}

TEST_F(TweenTest, KeptTweenStaysAfterCompletion) {
  // With auto-kill off the finished tween keeps its handle valid, which is what lets restart run
  // it again.
  Tween t = floatTween(2.0f, 0.5f).setAutoKill(false);
  step(1.0);
  EXPECT_TRUE(t.isActive());
  EXPECT_TRUE(t.isComplete());
  EXPECT_FALSE(t.isPlaying());
  t.restart();
  step(0.25);
  EXPECT_GT(value, 0.0f);
  EXPECT_LT(value, 2.0f);
}

TEST_F(TweenTest, StaleHandlesAreInert) {
  Tween t = floatTween(1.0f, 0.0f);
  step(0.0);
  EXPECT_FALSE(t.isActive());
  // The old handle must not reach a tween that took over its slot, so a handle has to identify
  // more than the slot. Calls through it do nothing.
  Tween reuse = floatTween(5.0f, 1.0f);  // may take the same pooled slot
  t.kill();
  t.complete();
  EXPECT_TRUE(reuse.isActive());
  EXPECT_FALSE(t == reuse);
}

TEST_F(TweenTest, KillByIntAndStringId) {
  float a = 0, b = 0, c = 0;
  // The closures capture v by reference, and v is itself a reference, so they bind to a, b or c
  // and stay valid after make returns.
  auto make = [](float& v) { return tween::to<float>([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1.0f); };
  make(a).setId(3);
  make(b).setId("door");
  make(c).setId(4);
  EXPECT_EQ(tween::kill(3), 1);
  EXPECT_EQ(tween::kill("door"), 1);
  EXPECT_EQ(tween::kill("other"), 0);
  step(0.5);
  EXPECT_EQ(a, 0.0f);
  EXPECT_EQ(b, 0.0f);
  EXPECT_GT(c, 0.0f);
}

TEST_F(TweenTest, KillByTargetSparesTweensNestedInSequences) {
  GameObject& node = GameObject::create("Camera");
  Transform& t = node.transform();
  Tween rumble = tween::shakeLocalPosition(t, 2.0f, glm::vec3(0.2f));
  Sequence seq = tween::sequence().append(tween::moveLocalY(t, 1.0f, 1.0f));
  step(0.25);
  // The count is 1 because the move inside the sequence is not killed through its target. It runs
  // on under the sequence and reaches y = 1.
  EXPECT_EQ(tween::killTarget(t), 1);
  EXPECT_FALSE(rumble.isActive());
  EXPECT_TRUE(seq.isActive());
  step(1.0);
  EXPECT_FLOAT_EQ(t.localPosition().y, 1.0f);
}

TEST_F(TweenTest, SeparateTargetsOfOneObjectAreKilledSeparately) {
  GameObject& node = GameObject::create("Image");
  Transform& rect = node.transform();
  Tween scale = tween::scale(rect, 2.0f, 1.0f);
  Tween colour = floatTween(1.0f, 1.0f).setTarget(node);  // stands for the image's colour
  // The game object and its transform are different targets, so killing by the object leaves the
  // transform's scale tween running.
  tween::killTarget(node);
  EXPECT_FALSE(colour.isActive());
  EXPECT_TRUE(scale.isActive());
}

TEST_F(TweenTest, DestroyedTargetKillsItsTweenQuietly) {
  GameObject& node = GameObject::create("Door");
  Transform& t = node.transform();
  Tween move = tween::move(t, {0, 0, 5}, 1.0f).onUpdate(note("update")).onComplete(note("complete")).onKill(
      note("kill"));
  step(0.25);
  destroy(node);
  step(0.25);  // the object goes at the end of this frame
  // The count is taken once the object is gone. The later frames run well past the tween's 1
  // second, so a surviving tween would add entries or complete.
  const size_t seen = events.size();
  step(0.25);
  step(1.0);
  EXPECT_FALSE(move.isActive());
  EXPECT_EQ(events.size(), seen);
  EXPECT_THAT(events, ::testing::Not(::testing::Contains("complete")));
}

TEST_F(TweenTest, KillAllIsQuietAndEmptiesThePools) {
  auto& manager = engine->service<tween::detail::TweenManager>();
  for (int i = 0; i < 5; ++i) floatTween(1.0f, 1.0f).onKill(note("kill")).onComplete(note("complete"));
  // A tween of zero duration finishes in the next update and goes to the pool, so there is
  // something pooled for killAll to clear.
  floatTween(1.0f, 0.0f);
  step(0.0);
  EXPECT_GT(manager.pooledCount(), 0u);
  tween::killAll();
  step(2.0);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(manager.activeCount(), 0u);
  EXPECT_EQ(manager.pooledCount(), 0u);
  floatTween(3.0f, 0.0f);
  step(0.0);
  EXPECT_FLOAT_EQ(value, 3.0f) << "the library works on after a global kill";
}

TEST_F(TweenTest, KillAllFromACallbackStopsTheRestOfTheUpdate) {
  // The first tween kills the second during the same pass, so the update loop must cope with its
  // tweens vanishing and must not call the later one.
  floatTween(1.0f, 1.0f).onUpdate([] { tween::killAll(); });
  floatTween(1.0f, 1.0f).onUpdate(note("later tween"));
  step(0.25);
  step(0.25);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(tween::playingCount(), 0);
}

TEST_F(TweenTest, CallbacksMayKillAndCreateTweens) {
  // The handle is declared before the tween is made so that the callback can capture it by
  // reference and kill its own tween.
  Tween a;
  a = floatTween(1.0f, 1.0f).onUpdate([&] {
    a.kill();
    floatTween(9.0f, 0.0f).onComplete(note("new done"));
  });
  step(0.5);
  EXPECT_FALSE(a.isActive());
  EXPECT_TRUE(events.empty()) << "tweens made during an update wait for the next one";
  step(0.0);
  EXPECT_THAT(events, ElementsAre("new done"));
}

TEST_F(TweenTest, CallbackMayCompleteItsOwnTween) {
  Tween t;
  int updates = 0;
  t = floatTween(4.0f, 1.0f).onUpdate([&] {
    // The counter limits the call to the first update, so the callback cannot recurse should
    // completing raise onUpdate again.
    if (++updates == 1) t.complete();
  }).onComplete(note("complete"));
  step(0.25);
  EXPECT_FLOAT_EQ(value, 4.0f);
  EXPECT_THAT(events, ElementsAre("complete"));
  EXPECT_FALSE(t.isActive());
}

TEST_F(TweenTest, DelayedCallFiresOnce) {
  tween::delayedCall(0.5f, note("call"));
  step(0.25);
  EXPECT_TRUE(events.empty());
  step(0.25);
  step(1.0);
  EXPECT_THAT(events, ElementsAre("call"));
}

}  // namespace
}  // namespace ink::test
