#include <gmock/gmock.h>

#include "game/flow/game_manager.hpp"
#include "tests/game/autoplay/bot_fixture.hpp"

namespace {

// Deaths as a Searcher deals them (hurt borders until the fatal one), the chapter reloading behind the loader.
class Deaths : public BotTest {
 protected:
  // Hits the player every half second, as a Searcher would, once `after` is in the log and until the first death.
  std::function<void()> hitsAfter(const std::string& after) {
    return [this, after] {
      if (++frame_ % 30 != 0 || hub().isDead || !log.contains(after) || log.contains("death 1")) return;
      hub().ShowHurtBorder(true);
      ++hits_;
    };
  }
  static constexpr const char* kWake = R"({"name": "wake up", "budget": 60, "wait": {"event": "control"}})";
  int frame_ = 0;
  int hits_ = 0;
};

TEST_F(Deaths, ADeathTheBeatWaitsForPlaysOnFromTheNextBeat) {
  start(std::string("[") + kWake + R"(,
    {"name": "be caught", "budget": 60, "wait": {"event": "death"}},
    {"name": "up again", "budget": 60, "wait": {"event": "control"}}])");
  ASSERT_EQ(play(hitsAfter("beat 1 wake up done")), 0);
  EXPECT_GT(hits_, 1);
  EXPECT_TRUE(log.contains("Autoplay: AutoplayTest: death 1 at beat 2 (be caught), playing on from beat 3"));
  EXPECT_TRUE(log.contains("Autoplay: AutoplayTest: beat 2 be caught done in"));
  EXPECT_TRUE(log.contains("Autoplay: AutoplayTest: beat 3 up again done in"));
  EXPECT_TRUE(log.contains("Autoplay: deaths: 1"));
}

// Without a beat that wants it, a death is no failure: the chapter starts over and so do its beats, or it resumes
// at the save point when the game says it keeps one. A beat may forbid dying.
struct Resume {
  bool savePoint;       // the game says the reload returns to its save point
  bool failOnDeath;
  const char* expected;
  int exit;
};
class UnwantedDeath : public Deaths, public ::testing::WithParamInterface<Resume> {};

TEST_P(UnwantedDeath, ResumesWhereTheReloadReturns) {
  const Resume& r = GetParam();
  start(std::string("[") + kWake + R"(,
    {"name": "at the door", "budget": 60, "goto": {"target": [-2, 0, 2.5]}, "savePoint": true},
    {"name": "hold on", "budget": 60, "idle": {"seconds": 20}, "failOnDeath": )" +
        (r.failOnDeath ? "true" : "false") + "}]");
  hub().hasChapterTwo_SavePoint = r.savePoint;
  EXPECT_EQ(play(hitsAfter("beat 2 at the door done")), r.exit);
  EXPECT_TRUE(log.contains(r.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Table, UnwantedDeath,
    ::testing::Values(
        Resume{false, false, "Autoplay: AutoplayTest: death 1 at beat 3 (hold on), playing on from beat 1", 0},
        Resume{true, false, "Autoplay: AutoplayTest: death 1 at beat 3 (hold on), playing on from beat 2", 0},
        Resume{false, true, "Autoplay: AutoplayTest: stuck at beat 3 (hold on): the player died, which this beat does "
                            "not allow", 1}));

}  // namespace
