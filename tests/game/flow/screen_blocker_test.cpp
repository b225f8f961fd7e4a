/*
 * Steps the game frame by frame through the screen blocker's fades and checks its alpha, its
 * active state and its callbacks. The hub's show and hide calls start a fade with a duration, a
 * delay and an optional callback, and the tests read the result from the blocker's canvas group. A
 * parameterised test samples whole timelines, while the others cover the show event, reuse of a
 * single blocker and deactivation after hiding.
 */
#include <gmock/gmock.h>

#include "engine/core/game_object.hpp"
#include "framework/ui/ui_manager.hpp"
#include "game/flow/screen_blocker_controller.hpp"
#include "tests/game/flow/flow_fixture.hpp"

namespace {

class Blocker : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    boot();
  }
  // Looked up through the hub on each call; the hub must already hold a blocker, so call it only
  // after a show or hide.
  ink::ui::CanvasGroup& panel() { return *hub().ScreenBlocker()->m_Blocker; }
};

struct Fade {
  const char* name;
  bool show;
  float duration;
  float delay;
};

class BlockerTimeline : public Blocker, public ::testing::WithParamInterface<Fade> {};

// From the call the panel is active; its alpha holds until the delay is over, then moves linearly and arrives at
// delay + duration, when the callback runs once (and a hidden panel is deactivated).
TEST_P(BlockerTimeline, FadesLinearlyAfterItsDelayAndCallsBackOnceAtTheEnd) {
  const Fade fade = GetParam();
  // A hide starts from a fully black panel, so the blocker is first shown at once and given two
  // steps to get there.
  if (!fade.show) {
    hub().ShowScreenBlocker(0.0f, 0.0f);
    step(2);
  }
  int calls = 0;
  auto done = [&calls] { ++calls; };
  const float from = fade.show ? 0.0f : 1.0f, to = fade.show ? 1.0f : 0.0f;
  if (fade.show)
    hub().ShowScreenBlocker(fade.duration, fade.delay, done);
  else
    hub().HideScreenBlocker(fade.duration, fade.delay, done);
  const float start = now();
  const float end = fade.delay + fade.duration;
  EXPECT_TRUE(panel().gameObject().activeSelf());
  // Runs four steps beyond the end, so that a callback fired twice or a late change of state would
  // be caught. Steps within one kStep of the end are not checked, as the arrival may fall on
  // either side.
  while (now() - start < end + 4 * kStep) {
    step();
    const float t = now() - start;
    const float alpha = panel().alpha();
    if (t < fade.delay - 1e-4f) {
      EXPECT_FLOAT_EQ(alpha, from) << "t=" << t;
      EXPECT_TRUE(panel().gameObject().activeSelf()) << "t=" << t;
    } else if (t < end - kStep) {
      // For HideAfterADelay at t = 1.0 this gives 1 + (0 - 1) * (1.0 - 0.5) / 1.0 = 0.5. Fades of
      // zero duration never get here, since t is not below end - kStep, so nothing divides by
      // zero.
      const float expected = from + (to - from) * (t - fade.delay) / fade.duration;
      // The tolerance is the distance the alpha travels in one step, plus a little for rounding.
      EXPECT_NEAR(alpha, expected, kStep / fade.duration + 1e-3f) << "t=" << t;
      EXPECT_EQ(calls, 0) << "t=" << t;
    } else if (t > end + kStep) {
      EXPECT_FLOAT_EQ(alpha, to) << "t=" << t;
      EXPECT_EQ(calls, 1) << "t=" << t;
      EXPECT_EQ(panel().gameObject().activeSelf(), fade.show) << "t=" << t;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, BlockerTimeline,
                         ::testing::Values(Fade{"ShowAtOnce", true, 0.0f, 0.0f},
                                           Fade{"ShowOverOneSecond", true, 1.0f, 0.0f},
                                           Fade{"ShowAfterADelay", true, 0.5f, 0.75f},
                                           Fade{"HideAtOnce", false, 0.0f, 0.0f},
                                           Fade{"HideAfterADelay", false, 1.0f, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Blocker, ShowingAtOnceIsBlackOnTheNextTweenUpdateAndRaisesOnShow) {
  hub().ShowScreenBlocker(0.0f, 0.0f);
  ScreenBlockerController* blocker = hub().ScreenBlocker();
  ASSERT_NE(blocker, nullptr);
  int shown = 0;
  struct Counter {
    int* n;
    void on(ScreenBlockerController&, const QEL::Core::EventArgs&) { ++*n; }
  } counter{&shown};
  blocker->OnShow.Add(&counter, &Counter::on);
  step();
  EXPECT_FLOAT_EQ(panel().alpha(), 1.0f);
  EXPECT_EQ(shown, 1);
  // The counter is a local, so the event must let go of it before the test returns.
  blocker->OnShow.Remove(&counter, &Counter::on);
}

TEST_F(Blocker, IsShownOnceInItsLayerAndEachCallsCallbackRunsForItsOwnFade) {
  std::vector<std::string> calls;
  hub().ShowScreenBlocker(0.5f, 0.0f, [&] { calls.push_back("first show"); });
  // Lets this fade finish before the next call, so its callback is due first.
  step(30);
  hub().HideScreenBlocker(0.5f, 0.0f, [&] { calls.push_back("hide"); });
  step(30);
  hub().ShowScreenBlocker(0.0f, 0.0f, [&] { calls.push_back("second show"); });
  step(3);
  EXPECT_THAT(calls, ::testing::ElementsAre("first show", "hide", "second show"));
  // Three calls leave one child in the layer, so the same blocker was reused rather than stacked.
  EXPECT_EQ(hub().UIManager->Layer("BLOCKER").node().children().size(), 1u);
}

TEST_F(Blocker, AHiddenBlockerIsDeactivatedNotMerelyTransparent) {
  hub().HideScreenBlocker(0.0f, 0.0f);
  step(2);
  EXPECT_FALSE(panel().gameObject().activeInHierarchy());
}

}  // namespace
