/*
 * Exercises sign-in, fetching and unlocking through whole engine frames, mostly against the
 * loopback server, and reads the queue file to see what would survive a restart. A test sets the
 * replies, runs frames until the client settles, then counts the requests by target. nextRun()
 * replaces the engine while the server, its counts and the user's files stay. Back-off is tested
 * by moving `clock`, without real waiting.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/game_object.hpp"
#include "engine/io/paths.hpp"
#include "tests/engine/net/trophy_client_fixture.hpp"

namespace ink::test {
namespace {

using net::Trophy;
using net::TrophyClient;

// Gives null when there is no file and a discarded value when it does not parse. Neither is an
// object, so queued() reports 0 for both.
nlohmann::json queueFile() {
  std::ifstream in(paths::stateDir() / "trophy_queue.json");
  if (!in) return nullptr;
  return nlohmann::json::parse(in, nullptr, false);
}
size_t queued() {
  const auto q = queueFile();
  return q.is_object() ? q["unlocks"].size() : 0;
}

TEST_F(TrophyClientTest, WithoutCredentialsNobodyIsSignedInAndNothingIsSent) {
  serve();
  TrophyClient& c = install(settings(/*withCredentials=*/false));
  bool called = false;
  // With nobody signed in, both calls must leave no trace: no request, no pending work and no
  // queue file.
  c.fetchTrophy(5, [&](const Trophy&) { called = true; });
  c.unlockTrophy(Trophy{5, "Lamp Lit", false});
  frames(5);
  EXPECT_EQ(c.currentUser(), nullptr);
  EXPECT_EQ(TrophyClient::instance(), &c);
  EXPECT_FALSE(called);
  EXPECT_EQ(c.pending(), 0u);
  EXPECT_TRUE(server->targets().empty());
  EXPECT_EQ(queueFile(), nullptr);
}

TEST_F(TrophyClientTest, SignsInAndDeliversAFetchedTrophyInALaterFrame) {
  serve();
  TrophyClient& c = install(settings());
  EXPECT_EQ(c.currentUser(), nullptr);  // until the service has accepted the credentials
  ASSERT_TRUE(runUntil([&] { return c.currentUser() != nullptr; }));
  EXPECT_EQ(c.currentUser()->name, kPlayer);

  std::optional<Trophy> got;
  uint64_t askedIn = engine->time().frameCount(), answeredIn = 0;
  c.fetchTrophy(5, [&](const Trophy& t) {
    got = t;
    answeredIn = engine->time().frameCount();
  });
  EXPECT_FALSE(got);  // never inside the call that asked
  ASSERT_TRUE(runUntil([&] { return got.has_value(); }));
  EXPECT_GT(answeredIn, askedIn);
  EXPECT_EQ(got->id, 5);
  EXPECT_EQ(got->title, "Lamp Lit");
  EXPECT_FALSE(got->achieved);
  EXPECT_EQ(badSignatures(), 0);
  // The match runs from the path to the last parameter before the signature, so it also fixes the
  // order of the parameters.
  EXPECT_EQ(server->count("/trophies/?game_id=77&username=lamplighter&user_token=tok123&trophy_id=5&format=json"), 1);
}

// Answers every request before send() returns, as a very fast network could by the next hook of the same frame.
class InstantTransport : public net::HttpTransport {
 public:
  uint64_t send(net::HttpRequest request) override {
    const bool auth = request.url.find("/users/auth/") != std::string::npos;
    // The result is ready before the caller even has the id that it carries.
    done_.push_back(net::HttpResult{++last_, 200, auth ? ok() : trophyList(true), {}});
    return last_;
  }
  // Leaves the list empty, so each result is handed over once.
  std::vector<net::HttpResult> takeFinished() override { return std::exchange(done_, {}); }

 private:
  uint64_t last_ = 0;
  std::vector<net::HttpResult> done_;
};

TEST_F(TrophyClientTest, AnAnswerReadyInTheSameFrameWaitsForTheNextOne) {
  auto s = settings();
  s.transport = std::make_unique<InstantTransport>();
  TrophyClient& c = install(std::move(s));
  // The transport answers at once, so the second frame must complete the sign-in.
  frames(2);
  ASSERT_NE(c.currentUser(), nullptr);
  std::vector<uint64_t> askedIn, answeredIn;
  // Asks at the very start of a frame, before the client handles answers in that frame.
  const int hook = engine->addHook(Phase::Input, [&] {
    // The hook runs in every frame, but only the first one may ask; a second request would spoil
    // the count below.
    if (!askedIn.empty()) return;
    askedIn.push_back(engine->time().frameCount());
    c.fetchTrophy(5, [&](const Trophy& t) {
      EXPECT_TRUE(t.achieved);
      answeredIn.push_back(engine->time().frameCount());
    });
  }, -1);
  frames(1);
  // The answer was already waiting in this frame, yet the callback must not have run.
  EXPECT_TRUE(answeredIn.empty());
  frames(1);
  ASSERT_EQ(answeredIn.size(), 1u);
  EXPECT_EQ(answeredIn[0], askedIn[0] + 1);
  engine->removeHook(hook);
}

TEST_F(TrophyClientTest, AnUnlockTheServiceAlreadyHadCountsAsDone) {
  serve();
  setReplies([](Replies& r) {
    r.unlock = {200, R"({"response":{"success":"false","message":"The user already has this trophy."}})"};
  });
  TrophyClient& c = installSignedIn();
  c.unlockTrophy(Trophy{5, "Lamp Lit", false});
  // No frame has run since the unlock, so the entry is written by the call itself and not when an
  // answer arrives.
  EXPECT_EQ(queued(), 1u);  // kept until the service confirms
  ASSERT_TRUE(settle(c));
  EXPECT_EQ(server->count("/trophies/add-achieved/"), 1);
  EXPECT_EQ(queued(), 0u);
  // An unlock the service already had is a normal outcome and must not alarm anyone in the log.
  EXPECT_EQ(log.count(LogLevel::Error) + log.count(LogLevel::Warning), 0);
}

TEST_F(TrophyClientTest, AFailedFetchLogsAnErrorAndCallsNobody) {
  struct Case {
    const char* what;
    LoopbackReply reply;
  };
  const Case cases[] = {
      {"malformed JSON", {200, R"({"response":{"success":"tr)"}},
      {"server error", {500, "oops"}},
      {"refused", {200, R"({"response":{"success":"false","message":"Bad trophy."}})"}},
      {"no such trophy", {200, R"({"response":{"success":"true","trophies":[]}})"}},
      {"no answer", {200, "", /*hang=*/true}},
  };
  serve();
  auto s = settings();
  // The case without an answer ends only by this timeout, which must stay well under the five
  // seconds after which runUntil() gives up.
  s.http.totalTimeout = std::chrono::milliseconds(300);
  TrophyClient& c = install(std::move(s));
  ASSERT_TRUE(runUntil([&] { return c.currentUser() != nullptr; }));
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    setReplies([&](Replies& r) { r.fetch = k.reply; });
    // One client serves all the cases, so the log is cleared to make the counts below belong to a
    // single case.
    log.clear();
    bool called = false;
    c.fetchTrophy(5, [&](const Trophy&) { called = true; });
    ASSERT_TRUE(settle(c));
    EXPECT_FALSE(called);
    EXPECT_EQ(log.count("Fetching trophy 5 failed"), 1);
    EXPECT_EQ(log.count(LogLevel::Error), 1);
  }
}

TEST_F(TrophyClientTest, NoCallbackReachesAnOwnerThatIsGone) {
  serve();
  TrophyClient& c = installSignedIn();
  int calls = 0;
  GameObject& owner = GameObject::create("owner");
  auto token = std::make_shared<int>(0);
  c.fetchTrophy(5, [&](const Trophy&) { ++calls; }, Ref<GameObject>(owner));
  c.fetchTrophy(5, [&](const Trophy&) { ++calls; }, token);
  // Adds 100 where the others add 1, so the sum tells who was called: 100 means only the living
  // owner, 101 or 102 that a callback reached one that was gone.
  c.fetchTrophy(5, [&](const Trophy&) { calls += 100; }, Ref<GameObject>(GameObject::create("kept")));
  destroy(owner);
  // Drops the test's own reference. The client must not keep the token alive, or its callback
  // would still run.
  token.reset();
  ASSERT_TRUE(settle(c));
  EXPECT_EQ(calls, 100);
}

TEST_F(TrophyClientTest, SendsNothingForTrophyNumbersThatAreNotAssigned) {
  serve();
  TrophyClient& c = installSignedIn();
  bool called = false;
  for (int id : {-1, 0}) {
    c.fetchTrophy(id, [&](const Trophy&) { called = true; });
    c.unlockTrophy(Trophy{id, "", false});
  }
  ASSERT_TRUE(settle(c));
  EXPECT_FALSE(called);
  // The server records a target whatever the reply, so a stray fetch or unlock would raise this
  // count.
  EXPECT_EQ(server->targets().size(), 1u);  // the sign-in only
  EXPECT_EQ(queued(), 0u);
}

TEST_F(TrophyClientTest, AwardsWhileNobodyIsSignedInAreDropped) {
  serve();
  setReplies([](Replies& r) {
    r.auth = {200, R"({"response":{"success":"false","message":"No such user with the credentials passed in."}})"};
  });
  TrophyClient& c = install(settings());
  // Waits for the refusal, so that the unlock below comes after the sign-in has failed and not
  // while it is under way.
  ASSERT_TRUE(settle(c));
  EXPECT_TRUE(log.contains("Trophy sign-in failed: refused: No such user"));
  c.unlockTrophy(Trophy{5, "Lamp Lit", false});
  frames(3);
  EXPECT_EQ(server->count("/trophies/add-achieved/"), 0);
  EXPECT_EQ(queued(), 0u);
  nextRun();
  setReplies([](Replies& r) { r.auth = {200, ok()}; });
  TrophyClient& later = installSignedIn();
  ASSERT_TRUE(settle(later));
  EXPECT_EQ(server->count("/trophies/add-achieved/"), 0);  // a later sign-in awards nothing from before
}

TEST_F(TrophyClientTest, AnUnlockLostToTheNetworkIsReplayedOnceOnALaterRun) {
  serve();
  setReplies([](Replies& r) { r.unlock = {500, "down"}; });
  {
    TrophyClient& c = installSignedIn();
    c.unlockTrophy(Trophy{5, "Lamp Lit", false});
    ASSERT_TRUE(settle(c));
    EXPECT_TRUE(log.contains("Unlocking trophy 5 failed (HTTP status 500)"));
  }
  // The failed attempt stays in the file with its count, which decides how long the next run has
  // to wait.
  ASSERT_EQ(queued(), 1u);
  EXPECT_EQ(queueFile()["unlocks"][0]["attempts"], 1);
  EXPECT_EQ(queueFile()["unlocks"][0]["trophy_id"], 5);

  setReplies([](Replies& r) { r.unlock = {200, ok()}; });
  nextRun();  // too soon: the back-off has not passed
  // `clock` has not moved since the failure, so the client settles without a second request.
  ASSERT_TRUE(settle(installSignedIn()));
  EXPECT_EQ(server->count("/trophies/add-achieved/"), 1);

  // One failed attempt was recorded, so this moves the clock exactly to the moment when the entry
  // falls due.
  clock += net::UnlockQueue::backoffSeconds(1);
  nextRun();
  ASSERT_TRUE(settle(installSignedIn()));
  EXPECT_EQ(server->count("/trophies/add-achieved/"), 2);
  EXPECT_EQ(queued(), 0u);

  // A further run shows that the delivered unlock has left the queue for good: the count stays at
  // 2.
  nextRun();
  ASSERT_TRUE(settle(installSignedIn()));
  EXPECT_EQ(server->count("/trophies/add-achieved/"), 2);
  EXPECT_EQ(badSignatures(), 0);
}

TEST_F(TrophyClientTest, AnUnlockInFlightAtQuitIsSentAgainNextRun) {
  serve();
  setReplies([](Replies& r) { r.unlock.hang = true; });
  TrophyClient& c = installSignedIn();
  c.unlockTrophy(Trophy{5, "Lamp Lit", false});
  c.unlockTrophy(Trophy{5, "Lamp Lit", false});  // one request for both
  // The server records the target before it asks for the reply, so this count proves that the
  // request arrived although no answer will come.
  ASSERT_TRUE(runUntil([&] { return server->count("/trophies/add-achieved/") == 1; }));
  nextRun();  // quits with the request unanswered: it is abandoned
  EXPECT_EQ(queued(), 1u);
  setReplies([](Replies& r) { r.unlock = {200, ok()}; });
  // The clock was not moved: an abandoned request is not a failed attempt and brings no back-off.
  ASSERT_TRUE(settle(installSignedIn()));
  EXPECT_EQ(server->count("/trophies/add-achieved/"), 2);
  EXPECT_EQ(queued(), 0u);
}

TEST_F(TrophyClientTest, RetriesASignInTheNetworkLostAfterABackoff) {
  serve();
  setReplies([](Replies& r) { r.auth = {503, "busy"}; });
  TrophyClient& c = install(settings());
  ASSERT_TRUE(settle(c));
  EXPECT_EQ(c.currentUser(), nullptr);
  EXPECT_TRUE(log.contains("Trophy sign-in failed: HTTP status 503"));
  setReplies([](Replies& r) { r.auth = {200, ok()}; });
  // With the clock unchanged, further frames must not sign in again.
  frames(3);
  EXPECT_EQ(server->count("/users/auth/"), 1);
  // Sign-in waits as long after its first failure as an unlock does.
  clock += net::UnlockQueue::backoffSeconds(1);
  ASSERT_TRUE(runUntil([&] { return c.currentUser() != nullptr; }));
  EXPECT_EQ(server->count("/users/auth/"), 2);
}

}  // namespace
}  // namespace ink::test
