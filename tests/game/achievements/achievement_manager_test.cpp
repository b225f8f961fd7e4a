/*
 * Tests the achievement manager over a back-end that records its calls, covering the catalogue,
 * the connection check, stat counting and the award of progress achievements. The manager owns the
 * back-end it gets through Init, and the tests keep a plain pointer to read the calls and switch
 * the connection. Stats hold an optional current value, and progress achievements point at those
 * same stat objects, so a changed stat is what decides an award. A last test runs the manager over
 * the Steam back-end, which here stays unconnected and silent.
 */
#include <gmock/gmock.h>

#include <set>

#include "game/achievements/achievement_constants.hpp"
#include "game/achievements/stat_achievement.hpp"
#include "game/achievements/steam_achievements.hpp"
#include "tests/game/achievements/achievements_fixture.hpp"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A manager over a back-end that records what reaches it.
class Manager : public ::testing::Test {
 protected:
  void SetUp() override {
    auto recording = std::make_unique<RecordingAchievements>();
    // Taken before the move below, after which the manager owns the object and the local pointer
    // is empty.
    backEnd = recording.get();
    manager.Init(std::move(recording));
    // Init itself records a call, which would otherwise head the list in every test.
    backEnd->calls.clear();
  }

  // Capturing begins before SetUp calls Init, so the fixture's own start-up messages are included.
  ink::LogCapture log;
  AchievementManager manager;
  RecordingAchievements* backEnd = nullptr;
};

TEST_F(Manager, TheCatalogueHoldsEveryAchievementInOrderWithItsTitleAndTrophyNumber) {
  const auto ids = AchievementManager::GetGameJoltTrophyIDs();
  ASSERT_EQ(ids.size(), 11u);
  const std::vector<std::string> titles = {
      AchievementConstants::NAME_PICKING_UP_THE_PIECES, AchievementConstants::NAME_HELLO_DAPPLO,
      AchievementConstants::NAME_CROONER_TUNER,         AchievementConstants::NAME_THE_CREATOR,
      AchievementConstants::NAME_MY_FAVORITE_SONG,      AchievementConstants::NAME_STRIKE_UP_THE_BAND,
      AchievementConstants::NAME_COAST_TO_COAST,        AchievementConstants::NAME_CANADIAN_BACON,
      AchievementConstants::NAME_THE_BELIEVER,          AchievementConstants::NAME_MAN_BEHIND_THE_CURTAIN,
      AchievementConstants::NAME_ORVIDS_BROKEN_HEART};
  EXPECT_EQ(titles.back(), "Orvid's Broken Heart");
  EXPECT_EQ(titles.front(), "Picking Up The Pieces");
  const auto& catalogue = manager.Achievements();
  ASSERT_EQ(catalogue.size(), 11u);
  std::set<int> numbers;
  for (int i = 0; i < 11; ++i) {
    const Achievement& a = *catalogue[i];
    SCOPED_TRACE(std::string(ToString(a.AchievementName)));
    // The enum value is also the position in the catalogue. The progress test below relies on this
    // when it indexes by name.
    EXPECT_EQ(static_cast<int>(a.AchievementName), i);
    EXPECT_EQ(ids[i].AchievementName, a.AchievementName);
    EXPECT_EQ(a.ID, ids[i].AchievementID);
    EXPECT_GT(a.ID, 0);
    numbers.insert(a.ID);
    EXPECT_EQ(a.DisplayName, titles[i]);
    EXPECT_EQ(manager.AchievementNames().at(a.AchievementName), titles[i]);
  }
  // A set drops duplicates, so eleven entries mean that no two achievements share a trophy number.
  EXPECT_EQ(numbers.size(), 11u);
  // The numbers do not rise in catalogue order, so they must be looked up in the table and cannot
  // be worked out from the enum value.
  EXPECT_FALSE(
      std::is_sorted(ids.begin(), ids.end(), [](auto& a, auto& b) { return a.AchievementID < b.AchievementID; }));
  for (const auto& mapping : AchievementManager::GetPS4TrophyIDs()) EXPECT_EQ(mapping.AchievementID, -1);
  EXPECT_EQ(AchievementManager::GetPS4TrophyIDs().size(), 11u);
}

TEST_F(Manager, OnlyTheBandAndTheSoupCansAreProgressAchievementsOnTheirOwnStats) {
  struct Case {
    AchievementName name;
    StatName stat;
    int minimum;
  };
  for (const Case& c : {Case{AchievementName::STRIKE_UP_THE_BAND, StatName::STRIKE_UP_THE_BAND, 10},
                        Case{AchievementName::CANADIAN_BACON, StatName::CANADIAN_BACON, 25}}) {
    auto* progress = dynamic_cast<ProgressAchievement*>(manager.Achievements()[static_cast<int>(c.name)].get());
    ASSERT_NE(progress, nullptr);
    // Compares pointers: the requirement must refer to the manager's own stat object, or a later
    // change to the stat would not reach the achievement.
    EXPECT_EQ(progress->StatRequirement.Stat, manager.GetStatAchievementByStatName(c.stat));
    EXPECT_EQ(progress->StatRequirement.MinimumRequirement, c.minimum);
  }
  int plain = 0;
  // A failed cast gives null and adds one, so this counts the achievements without a stat: 11 - 2
  // = 9.
  for (const auto& a : manager.Achievements()) plain += dynamic_cast<ProgressAchievement*>(a.get()) == nullptr;
  EXPECT_EQ(plain, 9);
  ASSERT_EQ(manager.Stats().size(), 2u);
  EXPECT_EQ(manager.Stats()[0]->StatKey, StatName::STRIKE_UP_THE_BAND);
  EXPECT_EQ(manager.Stats()[1]->StatKey, StatName::CANADIAN_BACON);
  // An empty value means "not known yet" and is kept distinct from 0.
  for (const auto& stat : manager.Stats()) EXPECT_FALSE(stat->CurrentValue.has_value());
}

TEST_F(Manager, InitHandsTheTrophyNumbersToTheBackEndAndLogsTheStats) {
  AchievementManager fresh;
  auto recording = std::make_unique<RecordingAchievements>();
  RecordingAchievements& seen = *recording;
  fresh.Init(std::move(recording));
  EXPECT_THAT(seen.calls, ElementsAre("Initialize 11"));
  EXPECT_EQ(log.count("Initializing stat achievements."), 2);  // this manager and the fixture's
}

TEST_F(Manager, EveryCallReachesTheBackEndOnlyWhileItIsConnected) {
  // Makes the same calls in a fixed order and returns what the getters produced, so the
  // disconnected and connected runs can be compared directly.
  const auto everything = [this] {
    std::optional<int> i;
    std::optional<float> f;
    manager.SetAchievement(AchievementName::HELLO_DAPPLO);
    const bool got = manager.GetAchievement(AchievementName::HELLO_DAPPLO);
    manager.ClearAchievement(AchievementName::HELLO_DAPPLO);
    manager.GetStat(StatName::CANADIAN_BACON, i);
    manager.GetStat(StatName::CANADIAN_BACON, f);
    manager.SetStat(StatName::CANADIAN_BACON, 3);
    manager.SetStat(StatName::CANADIAN_BACON, 3.5f);
    manager.IndicateProgress(AchievementName::CANADIAN_BACON, 3, 25);
    manager.StoreStats();
    manager.ResetStats();
    manager.ResetStatsAndAchievements();
    manager.SetAchievementUser(9);
    return std::make_tuple(got, i, f);
  };
  backEnd->connected = false;
  EXPECT_FALSE(manager.CanUseAchievements());
  // While disconnected, the getters leave the caller's optionals empty instead of filling in 0.
  EXPECT_EQ(everything(), std::make_tuple(false, std::optional<int>(), std::optional<float>()));
  EXPECT_THAT(backEnd->calls, ElementsAre("SetAchievementUser 9"));  // the one call without the check
  EXPECT_FALSE(manager.GetStatAchievementByStatName(StatName::CANADIAN_BACON)->CurrentValue.has_value());

  backEnd->calls.clear();
  backEnd->connected = true;  // a sign-in counts from the next call on, without earlier feats
  EXPECT_EQ(everything(), std::make_tuple(true, std::optional<int>(7), std::optional<float>(7.5f)));
  // Awarding an achievement and both resets are followed by a store, while clearing an achievement
  // and setting a stat are not. The StoreStats after IndicateProgress is the explicit call made in
  // the lambda. GetStat leaves no entry here, and its effect shows in the 7 and 7.5 above.
  EXPECT_THAT(backEnd->calls,
              ElementsAre("SetAchievement HELLO_DAPPLO", "StoreStats", "GetAchievement HELLO_DAPPLO",
                          "ClearAchievement HELLO_DAPPLO", "SetStat CANADIAN_BACON 3", "SetStat CANADIAN_BACON float",
                          "IndicateProgress CANADIAN_BACON", "StoreStats", "ResetStats", "StoreStats",
                          "ResetStatsAndAchievements", "StoreStats", "SetAchievementUser 9"));
  // The stat object keeps the 3 that was set, even though both resets ran afterwards.
  EXPECT_EQ(manager.GetStatAchievementByStatName(StatName::CANADIAN_BACON)->CurrentValue, 3);
}

TEST_F(Manager, AStatWithoutAValueIsSavedAsZeroThenCounts) {
  StatAchievement& stat = *manager.GetStatAchievementByStatName(StatName::STRIKE_UP_THE_BAND);
  // The first increment on an empty stat stores 0 and not 1, so one count is used up on giving it
  // a value. The sequence is empty, 0, 1, then 1 + 4 = 5.
  manager.IncrementStatAchievement(StatName::STRIKE_UP_THE_BAND);
  EXPECT_EQ(stat.CurrentValue, 0);
  manager.IncrementStatAchievement(StatName::STRIKE_UP_THE_BAND);
  EXPECT_EQ(stat.CurrentValue, 1);
  manager.IncrementStatByValue(StatName::STRIKE_UP_THE_BAND, 4);
  EXPECT_EQ(stat.CurrentValue, 5);
  manager.SaveStatAchievement(StatName::CANADIAN_BACON);
  EXPECT_EQ(manager.GetStatAchievementByStatName(StatName::CANADIAN_BACON)->CurrentValue, 0);
  // Each save goes through the static entry point, which cannot store stats here.
  EXPECT_EQ(log.count("AchievementController - cannot set achievement"), 4);
  EXPECT_THAT(backEnd->calls, IsEmpty());

  backEnd->connected = false;
  // Without a connection the increment is dropped altogether, so it is not made up for after a
  // later sign-in.
  manager.IncrementStatAchievement(StatName::STRIKE_UP_THE_BAND);
  EXPECT_EQ(stat.CurrentValue, 5);
}

TEST_F(Manager, AProgressAchievementIsAwardedOnceItsStatReachesTheMinimum) {
  struct Case {
    StatName stat;
    int value;
    std::vector<std::string> awarded;
  };
  // The minimum is inclusive: 9 of 10 earns nothing, 10 does, and so does 30 against 25. The
  // band's stat is still 10 when the third row runs, yet only the soup cans' award is expected.
  const Case cases[] = {
      {StatName::STRIKE_UP_THE_BAND, 9, {}},
      {StatName::STRIKE_UP_THE_BAND, 10, {"SetAchievement STRIKE_UP_THE_BAND"}},
      {StatName::CANADIAN_BACON, 30, {"SetAchievement CANADIAN_BACON"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // Written straight into the stat, so no save takes place and the recorded calls come from the
    // check alone.
    manager.GetStatAchievementByStatName(c.stat)->CurrentValue = c.value;
    backEnd->calls.clear();
    manager.CheckAchievementsAgainstStatRequirements(c.stat);
    EXPECT_EQ(backEnd->calls, c.awarded);  // no store call
  }
}

TEST_F(Manager, TheProgressReportHasOneLinePerProgressAchievement) {
  manager.GetStatAchievementByStatName(StatName::STRIKE_UP_THE_BAND)->CurrentValue = 4;
  // Removes the start-up messages, since the lines are compared as a complete list.
  log.clear();
  manager.CheckAchievementsAgainstStatRequirements(StatName::STRIKE_UP_THE_BAND);
  std::vector<std::string> lines;
  for (const auto& entry : log.entries()) lines.push_back(entry.text);
  // Both progress achievements are reported although only one stat was asked about. The second
  // stat has no value, so its line ends right after "is ".
  EXPECT_THAT(lines, ElementsAre("*AchievementController* Checking achievement Strike Up The Band with stat "
                                 "requirement STRIKE_UP_THE_BAND and minimum req 10 current amount is 4",
                                 "*AchievementController* Checking achievement Canadian Bacon with stat "
                                 "requirement CANADIAN_BACON and minimum req 25 current amount is "));
  EXPECT_THAT(backEnd->calls, IsEmpty());
}

TEST(InertBackEnds, AManagerOverTheSteamBackEndDropsEveryAwardWithoutAMessage) {
  AchievementManager manager;
  manager.Init(std::make_unique<SteamAchievements>());
  // Created after Init, so that only messages from the calls below would be captured.
  ink::LogCapture log;
  manager.SetAchievement(AchievementName::HELLO_DAPPLO);
  std::optional<int> value;
  manager.GetStat(StatName::CANADIAN_BACON, value);
  EXPECT_FALSE(manager.CanUseAchievements());
  EXPECT_FALSE(manager.GetAchievement(AchievementName::HELLO_DAPPLO));
  EXPECT_FALSE(value.has_value());
  EXPECT_TRUE(log.entries().empty());
}

}  // namespace
