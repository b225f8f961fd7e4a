/*
 * Checks how a chapter counts its collectables: AddCollectables sets the maximum, Collect counts
 * up to it, and reaching it raises OnCollectablesComplete. A Counter subscribed before the first
 * Collect records how often the event came.
 */
#include <gmock/gmock.h>

#include "game/flow/chapter_manager.hpp"

namespace {

struct Counter {
  int raised = 0;
  void HandleChapterOnCollectablesComplete(ChapterManager&, const QEL::Core::EventArgs&) { ++raised; }
};

TEST(ChapterManager, RaisesCompleteOnceAtTheLastCollectable) {
  ChapterManager one(Chapters::ONE);
  one.AddCollectables(6);
  Counter c;
  one.OnCollectablesComplete.Add(&c, &Counter::HandleChapterOnCollectablesComplete);
  // Seven calls against a maximum of 6: the sixth completes the set, and the seventh must neither
  // raise the count nor the event again.
  for (int i = 0; i < 7; ++i) one.Collect();
  EXPECT_EQ(one.Collected, 6);
  EXPECT_EQ(c.raised, 1);
  one.Reset();
  EXPECT_EQ(one.Collected, 0);
}

TEST(ChapterManager, ARecordWithoutAMaximumNeverCounts) {
  ChapterManager two(Chapters::TWO);
  Counter c;
  two.OnCollectablesComplete.Add(&c, &Counter::HandleChapterOnCollectablesComplete);
  two.Collect();
  EXPECT_EQ(two.Collected, 0);
  EXPECT_EQ(c.raised, 0);
}

TEST(ChapterManager, DisposeDropsSubscribersAndTheCount) {
  ChapterManager one(Chapters::ONE);
  one.AddCollectables(1);
  Counter c;
  one.OnCollectablesComplete.Add(&c, &Counter::HandleChapterOnCollectablesComplete);
  one.Dispose();
  EXPECT_FALSE(one.OnCollectablesComplete.HasSubscribers());
  // With a maximum of 1 this call would have completed the chapter, so a subscriber that survived
  // Dispose would show up in `raised`.
  one.Collect();
  EXPECT_EQ(c.raised, 0);
}

}  // namespace
