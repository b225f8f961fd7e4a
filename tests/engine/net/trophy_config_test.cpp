/*
 * Checks how the trophy settings are put together from a file and the environment, and how the
 * queue of unsent unlocks survives on disk. The environment belongs to the whole process, so the
 * config tests clear their variables before and after each test. The queue tests load files
 * through a fresh UnlockQueue and pass the time in as plain numbers, so no clock is involved.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/net/trophy_credentials.hpp"
#include "engine/net/unlock_queue.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ink::net {
namespace {

// A variable that a test sets must be listed here, or its value would leak into later tests.
const char* const kVariables[] = {"INKTIDE_TROPHY_GAME_ID", "INKTIDE_TROPHY_PRIVATE_KEY", "INKTIDE_TROPHY_USERNAME",
                                  "INKTIDE_TROPHY_TOKEN", "INKTIDE_TROPHY_BASE_URL"};

class TrophyConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* v : kVariables) unsetenv(v);
  }
  void TearDown() override { SetUp(); }
  void writeFile(const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

  // Must stay above `file`, whose initializer uses it.
  test::TempDir dir;
  std::filesystem::path file = dir.path() / "trophies.json";
  LogCapture log;
};

TEST_F(TrophyConfigTest, ReadsTheFileAndLetsTheEnvironmentOverrideEachField) {
  // The numeric game id comes back as text, and the base URL gains the closing slash that it lacks
  // here.
  writeFile(R"({"game_id": 4242, "private_key": "file-key", "username": "filer", "user_token": "t1",
                "base_url": "http://127.0.0.1:1/api"})");
  TrophyConfig c = loadTrophyConfig(file);
  ASSERT_TRUE(c.credentials);
  EXPECT_EQ(c.credentials->gameId, "4242");
  EXPECT_EQ(c.credentials->privateKey, "file-key");
  EXPECT_EQ(c.baseUrl, "http://127.0.0.1:1/api/");

  setenv("INKTIDE_TROPHY_USERNAME", "envy", 1);
  setenv("INKTIDE_TROPHY_TOKEN", "t2", 1);
  c = loadTrophyConfig(file);
  ASSERT_TRUE(c.credentials);
  EXPECT_EQ(c.credentials->username, "envy");
  EXPECT_EQ(c.credentials->token, "t2");
  // A field without a variable keeps the value from the file.
  EXPECT_EQ(c.credentials->gameId, "4242");
}

TEST_F(TrophyConfigTest, HasNoCredentialsUnlessAllFourAreSet) {
  EXPECT_FALSE(loadTrophyConfig(file).credentials);
  EXPECT_EQ(loadTrophyConfig(file).baseUrl, kDefaultTrophyServiceUrl);
  writeFile(R"({"game_id": "1", "private_key": "k", "username": "u"})");
  EXPECT_FALSE(loadTrophyConfig(file).credentials);
  // Supplies the one field missing from the file: the four may come from both sources together.
  setenv("INKTIDE_TROPHY_TOKEN", "t", 1);
  EXPECT_TRUE(loadTrophyConfig(file).credentials);
}

TEST_F(TrophyConfigTest, ReportsAndIgnoresAMalformedFile) {
  writeFile("{ not json");
  setenv("INKTIDE_TROPHY_GAME_ID", "1", 1);
  EXPECT_FALSE(loadTrophyConfig(file).credentials);
  EXPECT_TRUE(log.contains("not a JSON object"));
  writeFile(R"({"game_id": ["1"]})");
  loadTrophyConfig(file);
  EXPECT_TRUE(log.contains("\"game_id\" must be a string"));
}

TEST(UnlockQueue, KeepsEntriesAcrossLoadsWithADoublingBackoff) {
  test::TempDir dir;
  // Nothing here creates the "state" folder, so the queue has to do it when it saves.
  const auto file = dir.path() / "state" / "queue.json";
  {
    UnlockQueue q(file);
    q.add("ann", 3, 100);
    q.add("ann", 3, 150);  // the same unlock once
    q.add("bob", 4, 100);
    q.postpone("ann", 3, 200);
    // Each call counts an attempt and sets the wait anew from the given time. Two calls at 200
    // give 200 + backoffSeconds(2), not the sum of two waits.
    q.postpone("ann", 3, 200);
  }
  UnlockQueue q(file);
  q.load();
  ASSERT_EQ(q.entries().size(), 2u);
  EXPECT_EQ(q.entries()[0].attempts, 2);
  EXPECT_EQ(q.entries()[0].notBefore, 200 + UnlockQueue::backoffSeconds(2));
  EXPECT_EQ(UnlockQueue::backoffSeconds(2), 2 * UnlockQueue::backoffSeconds(1));
  // The doubling stops at one day, 86400 seconds, however many attempts there were.
  EXPECT_EQ(UnlockQueue::backoffSeconds(60), 24 * 60 * 60);
  EXPECT_TRUE(q.due("ann", 200).empty());
  EXPECT_EQ(q.due("ann", 200 + UnlockQueue::backoffSeconds(2)).size(), 1u);
  EXPECT_EQ(q.due("bob", 100).size(), 1u);
  q.remove("bob", 4);
  // Loads while `q` is still alive, so the removal must have been written at once.
  UnlockQueue again(file);
  again.load();
  EXPECT_EQ(again.entries().size(), 1u);
}

TEST(UnlockQueue, SetsAFileThatIsNotAQueueAsideAndStartsEmpty) {
  // In order: cut-off JSON, a format that is text, an unknown format number, unlocks that are not
  // a list, and a top level that is not an object.
  for (const char* text : {R"({"format":1,"unlocks":[)", R"({"format": "1", "unlocks": []})",
                           R"({"format": 2, "unlocks": []})", R"({"format": 1, "unlocks": {}})", "[]"}) {
    SCOPED_TRACE(text);
    test::TempDir dir;
    const auto file = dir.path() / "queue.json";
    std::ofstream(file) << text;
    LogCapture log;
    UnlockQueue q(file);
    q.load();
    EXPECT_TRUE(q.entries().empty());
    EXPECT_EQ(log.count("unreadable"), 1);
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "queue.json.corrupt-1"));
  }
}

TEST(UnlockQueue, SkipsEntriesItCannotReadWithOneWarningAndKeepsTheRest) {
  test::TempDir dir;
  const auto file = dir.path() / "queue.json";
  // Only the first of the eight entries is valid. The others have a wrong type, a missing trophy
  // id, one too large for an int, or 0. Bad entries cost only themselves, so the file is not set
  // aside.
  std::ofstream(file) << R"({"format": 1, "unlocks": [
    {"username": "ann", "trophy_id": 7, "attempts": 1, "not_before": 5},
    {"username": "ann", "trophy_id": 8, "attempts": "x"},
    {"username": "ann", "trophy_id": 8, "attempts": null},
    {"username": "ann", "trophy_id": 8, "not_before": "soon"},
    {"username": "ann"},
    {"username": 5, "trophy_id": 8},
    {"username": "ann", "trophy_id": 99999999999},
    {"username": "ann", "trophy_id": 0}]})";
  LogCapture log;
  UnlockQueue q(file);
  q.load();
  ASSERT_EQ(q.entries().size(), 1u);
  EXPECT_EQ(q.entries()[0].trophyId, 7);
  EXPECT_EQ(log.count("skipped 7 entries"), 1);
  EXPECT_EQ(log.entries().size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "queue.json.corrupt-1"));
}

TEST(UnlockQueue, ClampsHugeCountsAndWaits) {
  test::TempDir dir;
  const auto file = dir.path() / "queue.json";
  // The attempts are the largest 32-bit int, so counting one more without a clamp would overflow.
  std::ofstream(file) << R"({"format": 1, "unlocks": [
    {"username": "ann", "trophy_id": 7, "attempts": 2147483647, "not_before": 9000000000000000000}]})";
  UnlockQueue q(file);
  q.load();
  ASSERT_EQ(q.entries().size(), 1u);
  // A wait beyond the longest back-off is a clock set back or an edited file: the unlock is tried again.
  EXPECT_EQ(q.due("ann", 100).size(), 1u);
  q.postpone("ann", 7, 100);
  EXPECT_GT(q.entries()[0].attempts, 0);
  // The longest back-off applies, counted from the given time: 100 + 86400 = 86500.
  EXPECT_EQ(q.entries()[0].notBefore, 100 + 24 * 60 * 60);
}

}  // namespace
}  // namespace ink::net
