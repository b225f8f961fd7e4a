/*
 * Checks when routines resume and what ends them, by running whole engine frames and reading back
 * a text log. Runner's routines write their steps through mark() together with the frame count, so
 * one string such as "next@1" pins down both order and timing. A test starts routines on the
 * fixture's single Runner, advances with frames() and compares the list. Counting starts at 0, so
 * frames(3) runs frames 0, 1 and 2.
 */
#include <gmock/gmock.h>

#include "engine/core/game_object.hpp"
#include "engine/routine/routine_scheduler.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ink::test {
namespace {

using ::testing::ElementsAre;

struct Runner : Behaviour {
  std::vector<std::string> log;
  uint64_t frame() const { return Engine::current().time().frameCount(); }
  void mark(const std::string& what) { log.push_back(what + "@" + std::to_string(frame())); }

  Routine waitsScaled(float s) {
    co_await wait::seconds(s);
    mark("scaled");
  }
  Routine waitsReal(float s) {
    co_await wait::realtime(s);
    mark("real");
  }
  Routine steps() {
    mark("begin");
    co_await wait::nextFrame();
    mark("next");
    co_await wait::endOfFrame();
    mark("end");
    co_await wait::fixedUpdate();
    mark("fixed");
  }
  Routine child(int n) {
    for (int i = 0; i < n; ++i) co_await wait::nextFrame();
    mark("child");
  }
  Routine parent() {
    co_await child(2);
    mark("parent");
    co_await child(0);  // ends at once: the parent goes straight on
    mark("parent2");
  }
  bool flag = false;
  Routine untilFlag() {
    co_await wait::until([this] { return flag; });
    mark("flag");
  }
  Routine forever() {
    while (true) {
      co_await wait::nextFrame();
      mark("tick");
    }
  }
  Routine stopsItself() {
    mark("before");
    // Stops the routine that is executing this very line. A coroutine gives up control only at a
    // co_await, so it runs on to the wait below and is not resumed from it.
    stopAllRoutines();
    co_await wait::nextFrame();
    mark("never");
  }
  Routine throws() {
    co_await wait::nextFrame();
    throw std::runtime_error("routine boom");
  }
};

class Routines : public EngineTest {
 protected:
  Runner& runner() {
    // Created on first use and then kept, so later calls in the same test reach the same component
    // and its log.
    if (!runner_) runner_ = Ref<Runner>(GameObject::create("runner").addComponent<Runner>());
    return *runner_;
  }
  Ref<Runner> runner_;
};

// At 60 frames a second 0.09 s is 5.4 frames, so the real wait ends in the sixth, frame 5. The
// scaled wait gains nothing during the first ten frames, then needs six from frame 10 on and ends
// in frame 15.
TEST_F(Routines, ScaledWaitsStopWithTimeScaleZeroButRealWaitsGoOn) {
  engine->time().setTimeScale(0.0f);
  runner().startRoutine(runner().waitsScaled(0.09f));
  runner().startRoutine(runner().waitsReal(0.09f));
  frames(10);
  EXPECT_THAT(runner().log, ElementsAre("real@5"));
  engine->time().setTimeScale(1.0f);
  frames(10);
  EXPECT_THAT(runner().log, ElementsAre("real@5", "scaled@15"));
}

TEST_F(Routines, EachWaitResumesInItsPhaseOfTheFrame) {
  runner().startRoutine(runner().steps());
  EXPECT_THAT(runner().log, ElementsAre("begin@0"));  // runs at once until its first wait
  frames(3);
  // The end-of-frame wait resumes later in the same frame 1; that frame's fixed updates are over
  // by then, so the last wait lands in frame 2.
  EXPECT_THAT(runner().log, ElementsAre("begin@0", "next@1", "end@1", "fixed@2"));
}

TEST_F(Routines, AParentWaitsForItsChild) {
  runner().startRoutine(runner().parent());
  frames(4);
  EXPECT_THAT(runner().log, ElementsAre("child@2", "parent@2", "child@2", "parent2@2"));
}

TEST_F(Routines, UntilChecksItsPredicateEachFrame) {
  runner().startRoutine(runner().untilFlag());
  frames(3);
  runner().flag = true;
  frames(1);
  EXPECT_THAT(runner().log, ElementsAre("flag@3"));
}

TEST_F(Routines, StopWhenTheirObjectIsDeactivatedOrDestroyed) {
  Runner& r = runner();
  r.startRoutine(r.forever());
  frames(2);
  r.gameObject().setActive(false);
  frames(2);
  r.gameObject().setActive(true);  // routines do not come back on reactivation
  frames(2);
  // The one tick came in frame 1, before the deactivation.
  EXPECT_EQ(r.log.size(), 1u);
  r.startRoutine(r.forever());
  destroy(r.gameObject());
  frames(2);
  EXPECT_EQ(engine->routines().count(), 0u);
}

TEST_F(Routines, StoppingFromInsideAndThrowingAreSafe) {
  runner().startRoutine(runner().stopsItself());
  // Must start second: stopsItself() calls stopAllRoutines() while it is being started, which
  // would also stop this routine if it were already waiting.
  runner().startRoutine(runner().throws());
  frames(3);
  EXPECT_THAT(runner().log, ElementsAre("before@0"));
  // The fixture's engine log, not the Runner's list of the same name.
  EXPECT_TRUE(log.contains("routine boom"));
  EXPECT_EQ(engine->routines().count(), 0u);
}

TEST_F(Routines, StopByHandle) {
  RoutineHandle h = runner().startRoutine(runner().forever());
  frames(2);
  EXPECT_TRUE(engine->routines().isRunning(h));
  runner().stopRoutine(h);
  EXPECT_FALSE(engine->routines().isRunning(h));
  frames(2);
  EXPECT_EQ(runner().log.size(), 1u);
}

}  // namespace
}  // namespace ink::test
