// The pacer sleeps out the rest of each frame's slot, and a late frame restarts the slots instead of rushing.
#include <gtest/gtest.h>

#include "engine/platform/frame_pacer.hpp"

namespace ink::test {
namespace {

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

struct FakeTime {
  Clock::time_point now{1s};
  std::vector<Clock::duration> sleeps;
  FramePacer pacer{[this] { return now; }, [this](Clock::duration d) {
                     sleeps.push_back(d);
                     now += d;
                   }};
};

TEST(FramePacer, SleepsOutTheRestOfEachSlot) {
  FakeTime t;
  t.pacer.setTarget(50);  // 20 ms slots
  t.pacer.wait();         // the first frame opens the first slot
  t.now += 5ms;
  t.pacer.wait();
  t.now += 12ms;
  t.pacer.wait();
  ASSERT_EQ(t.sleeps.size(), 2u);
  EXPECT_EQ(t.sleeps[0], Clock::duration(15ms));
  EXPECT_EQ(t.sleeps[1], Clock::duration(8ms));
}

TEST(FramePacer, ALateFrameStartsTheNextSlotFromNow) {
  FakeTime t;
  t.pacer.setTarget(50);
  t.pacer.wait();
  t.now += 45ms;  // two slots late
  t.pacer.wait();
  EXPECT_TRUE(t.sleeps.empty());
  t.now += 10ms;
  t.pacer.wait();
  ASSERT_EQ(t.sleeps.size(), 1u);
  EXPECT_EQ(t.sleeps[0], Clock::duration(10ms));
}

TEST(FramePacer, NoTargetNeverSleeps) {
  FakeTime t;
  for (int target : {-1, 0}) {
    t.pacer.setTarget(target);
    t.pacer.wait();
    t.pacer.wait();
  }
  EXPECT_TRUE(t.sleeps.empty());
  EXPECT_EQ(t.pacer.target(), -1);
}

}  // namespace
}  // namespace ink::test
