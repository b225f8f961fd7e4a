/*
 * Runs the Game Jolt back-end against the fake service and checks the path of an award: a fetch of
 * the trophy's state, then an unlock and a chime if the service says it is locked. Requests are
 * answered in later frames, so the tests make a call, advance some frames and then compare the
 * service's URLs, its achieved set, the chimes and the log. Other tests cover failures, queries,
 * owners that vanish while a request is under way, and a duplicate trophy object.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/net/url_signature.hpp"
#include "game/achievements/game_jolt_achievements.hpp"
#include "tests/game/achievements/achievements_fixture.hpp"

namespace {

constexpr int kHelloDapplo = 218407;  // its trophy number

class GameJolt : public AchievementsTest {
 protected:
  // Each test begins signed in and with an empty log; the sign-in request stays in the service's
  // URL list.
  void SetUp() override {
    AchievementsTest::SetUp();
    start();
    ASSERT_TRUE(achievements().CanUseAchievements());
    log.clear();
  }
  // Builds the exact URL the client should send, hashing the URL with the private key appended, as
  // the fake service does when it checks one.
  static std::string signedUrl(const std::string& endpointAndQuery) {
    const std::string url = kBaseUrl + endpointAndQuery;
    return url + "&signature=" + ink::net::hexDigest(ink::net::SignatureHash::Md5, url + kPrivateKey);
  }
};

TEST_F(GameJolt, AnAwardFetchesItsTrophyByNameThenUnlocksItWithOneChime) {
  achievements().SetAchievement(AchievementName::HELLO_DAPPLO);
  EXPECT_EQ(chimes(), 0);  // the answer comes in a later frame
  frames(2);
  EXPECT_EQ(chimes(), 1);
  frames(2);
  // Parameter order matters here, since whole URLs are compared and the signature is computed over
  // this text.
  const std::string query = "?game_id=77&username=lamplighter&user_token=tok123&trophy_id=218407&format=json";
  // The first entry is the sign-in made by SetUp. It is matched loosely, while the fetch and the
  // unlock must match to the last character.
  EXPECT_THAT(service->urls, ::testing::ElementsAre(::testing::HasSubstr("users/auth/"), signedUrl("trophies/" + query),
                                                    signedUrl("trophies/add-achieved/" + query)));
  EXPECT_EQ(service->badSignatures, 0);
  EXPECT_THAT(service->achieved, ::testing::ElementsAre(kHelloDapplo));
  EXPECT_TRUE(log.contains("Trophies: trophy 218407 unlocked."));
}

TEST_F(GameJolt, ATrophyThePlayerHasOnTheServiceIsNeitherUnlockedNorChimed) {
  // Put straight into the service, so the client can learn of it only from the answer to its
  // fetch.
  service->achieved.insert(kHelloDapplo);
  achievements().SetAchievement(AchievementName::HELLO_DAPPLO);
  frames(4);
  EXPECT_EQ(service->calls("trophies/"), 1);
  EXPECT_EQ(service->calls("trophies/add-achieved/"), 0);
  EXPECT_EQ(chimes(), 0);
}

TEST_F(GameJolt, ASecondAwardOfAnUnlockedTrophyChangesNothing) {
  achievements().SetAchievement(AchievementName::HELLO_DAPPLO);
  frames(2);
  EXPECT_EQ(chimes(), 1);
  frames(2);
  achievements().SetAchievement(AchievementName::HELLO_DAPPLO);
  frames(4);
  // The second award does fetch again, but that answer reports the trophy as achieved, so no
  // second unlock follows.
  EXPECT_EQ(service->calls("trophies/"), 2);
  EXPECT_EQ(service->calls("trophies/add-achieved/"), 1);
  EXPECT_EQ(chimes(), 1);  // still the first one
}

TEST_F(GameJolt, TwoAwardsInOneFrameBothFetchButUnlockAndChimeOnce) {
  // Both fetches leave before either answer arrives, so neither award can see the other's result.
  // The fake service would count a second unlock request, so the single one shows that the client
  // drops the duplicate.
  achievements().SetAchievement(AchievementName::THE_BELIEVER);
  achievements().SetAchievement(AchievementName::THE_BELIEVER);
  frames(4);
  EXPECT_EQ(service->calls("trophies/"), 2);  // both answers said locked
  EXPECT_EQ(service->calls("trophies/add-achieved/"), 1);
  EXPECT_EQ(chimes(), 1);
}

TEST_F(GameJolt, AnAwardWithoutATrophyNumberSendsNothing) {
  auto backEnd = std::make_unique<GameJoltAchievements>();
  // Covers two ways to lack a number: HELLO_DAPPLO is listed with -1, and CANADIAN_BACON isn't
  // listed at all, for which GetTrophyID also gives -1.
  backEnd->Initialize({{218403, AchievementName::PICKING_UP_THE_PIECES}, {-1, AchievementName::HELLO_DAPPLO}});
  GameJoltAchievements& gameJolt = *backEnd;
  EXPECT_EQ(gameJolt.GetTrophyID(AchievementName::CANADIAN_BACON), -1);
  gameJolt.SetAchievement(AchievementName::HELLO_DAPPLO);
  gameJolt.SetAchievement(AchievementName::CANADIAN_BACON);
  EXPECT_FALSE(gameJolt.GetAchievement(AchievementName::CANADIAN_BACON));
  frames(3);
  EXPECT_EQ(service->calls("trophies/"), 0);
}

TEST_F(GameJolt, TheTrophyNumberIsFoundByNameWhateverTheOrderOfTheTable) {
  auto ids = AchievementManager::GetGameJoltTrophyIDs();
  GameJoltAchievements inOrder, reversed;
  inOrder.Initialize(ids);
  // A lookup by position instead of by name would give wrong numbers for one of the two orders.
  std::reverse(ids.begin(), ids.end());
  reversed.Initialize(ids);
  for (const auto& mapping : ids) {
    EXPECT_EQ(inOrder.GetTrophyID(mapping.AchievementName), mapping.AchievementID);
    EXPECT_EQ(reversed.GetTrophyID(mapping.AchievementName), mapping.AchievementID);
  }
}

TEST_F(GameJolt, AFailedRequestIsLoggedOnceAndNotRetriedInThisRun) {
  // The member pointer selects which of the service's replies the case replaces.
  struct Case {
    const char* what;
    FakeTrophyService::Reply FakeTrophyService::*endpoint;
    FakeTrophyService::Reply reply;
    const char* logged;
  };
  const Case cases[] = {
      {"fetch: server error",
       &FakeTrophyService::fetch,
       {500, "", ""},
       "Fetching trophy 218407 failed: HTTP status 500"},
      {"fetch: no answer", &FakeTrophyService::fetch, {0, "", "Timeout was reached"}, "Fetching trophy 218407 failed"},
      {"fetch: refused",
       &FakeTrophyService::fetch,
       {200, R"({"response":{"success":"false","message":"No such trophy."}})", ""},
       "Fetching trophy 218407 failed: refused: No such trophy."},
      {"unlock: server error", &FakeTrophyService::unlock, {503, "", ""}, "Unlocking trophy 218407 failed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one service and one client, so both replies, the URLs and the achieved set
    // are put back before the next fault is set.
    service->fetch = service->unlock = {};
    (*service).*c.endpoint = c.reply;
    service->urls.clear();
    service->achieved.clear();
    log.clear();
    achievements().SetAchievement(AchievementName::HELLO_DAPPLO);
    // Sixty frames leave room for a retry to show up in the counts below.
    frames(60);
    EXPECT_EQ(log.count(c.logged), 1);
    // Together with the check above, this means the expected line is the only complaint logged.
    EXPECT_EQ(log.count(ink::LogLevel::Error) + log.count(ink::LogLevel::Warning), 1);
    // A failed fetch stops the award after one request, while a failed unlock has the successful
    // fetch before it, making two.
    EXPECT_EQ(service->urls.size(), c.endpoint == &FakeTrophyService::unlock ? 2u : 1u);
    EXPECT_TRUE(service->achieved.empty());
  }
}

TEST_F(GameJolt, AQueryAnswersFromWhatTheServiceHasShownSoFar) {
  service->achieved.insert(kHelloDapplo);
  // The call answers false at once, yet it also starts a fetch, which is why the same question
  // gets true two frames later. Learning of a trophy this way plays no chime.
  EXPECT_FALSE(achievements().GetAchievement(AchievementName::HELLO_DAPPLO));  // nothing known yet
  frames(2);
  EXPECT_TRUE(achievements().GetAchievement(AchievementName::HELLO_DAPPLO));
  EXPECT_FALSE(achievements().GetAchievement(AchievementName::CROONER_TUNER));
  frames(2);
  EXPECT_FALSE(achievements().GetAchievement(AchievementName::CROONER_TUNER));  // locked on the service
  EXPECT_EQ(chimes(), 0);
}

TEST_F(GameJolt, AnswersArrivingAfterTheirOwnerIsGoneDoNothing) {
  struct Case {
    const char* what;
    std::function<void(AchievementsTest&)> dropOwner;
  };
  const Case cases[] = {
      {"manager disposed", [](AchievementsTest&) { GameManager::Instance().AchievementManager->Dispose(); }},
      {"trophy object destroyed", [](AchievementsTest&) { ink::destroy(GameJoltManager::Instance()->gameObject()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    achievements().SetAchievement(AchievementName::HELLO_DAPPLO);
    // The owner goes before a frame has run, so the fetch is still unanswered at that point.
    c.dropOwner(*this);
    frames(4);
    EXPECT_EQ(service->calls("trophies/add-achieved/"), 0);
    EXPECT_EQ(chimes(), 0);
    // Rebuild what the case dropped.
    if (!GameJoltManager::Instance()) hub().AssetManager->CreateAsset("Managers/GameJoltManager");
    // Built for both cases, once a trophy object exists again, which is the order start() uses.
    hub().AchievementManager = std::make_shared<AchievementManager>();
    hub().AchievementManager->Init();
  }
}

TEST_F(GameJolt, WhenThePlayerIsNoLongerSignedInAwardsAreDropped) {
  ink::destroy(GameJoltManager::Instance()->gameObject());
  // Gives the destruction a frame to complete before the manager is asked.
  frames(1);
  EXPECT_FALSE(achievements().CanUseAchievements());
  achievements().SetAchievement(AchievementName::HELLO_DAPPLO);
  hub().AssetManager->CreateAsset("Managers/GameJoltManager");
  EXPECT_TRUE(achievements().CanUseAchievements());  // asked again on every call
  frames(4);
  EXPECT_EQ(service->calls("trophies/"), 0);  // the earlier feat is not awarded after the fact
}

}  // namespace

namespace {

TEST_F(GameJolt, ASecondTrophyObjectGivesWayToTheFirst) {
  GameJoltManager* first = GameJoltManager::Instance();
  // The Ref follows the duplicate's lifetime: it is set right after creation and empty one frame
  // later, while the instance remains the first object throughout.
  ink::Ref<ink::GameObject> second(hub().AssetManager->CreateAsset("Managers/GameJoltManager"));
  ASSERT_TRUE(second);
  EXPECT_EQ(GameJoltManager::Instance(), first);
  EXPECT_EQ(log.count("A second trophy manager object was created; keeping the first one."), 1);
  frames(1);
  EXPECT_FALSE(second);
  EXPECT_EQ(GameJoltManager::Instance(), first);
  EXPECT_TRUE(achievements().CanUseAchievements());
}

}  // namespace
