/*
 * Checks the signing of URLs, the building of request URLs and the reading of service answers, all
 * as plain function calls without a server or an engine. Expected values are written out in full
 * where possible, so a change in parameter order, encoding or signature placement shows up as a
 * failure.
 */
#include <gtest/gtest.h>

#include "engine/net/trophy_api.hpp"
#include "engine/net/url_signature.hpp"

namespace ink::net {
namespace {

// Expected digests computed outside the engine with `printf '%s' "<url><key>" | md5sum` (and sha1sum).
TEST(UrlSignature, MatchesIndependentlyComputedDigests) {
  struct Case {
    const char* url;
    const char* key;
    const char* md5;
    const char* sha1;
  };
  // The digest covers the URL exactly as sent, percent escapes included, followed directly by the
  // key.
  const Case cases[] = {
      {"https://api.example.test/api/game/v1_2/trophies/?game_id=32&username=CROS&user_token=123456&achieved=true",
       "secret", "325db2ec4bc027ac5e1588cd0048377a", "45b3a059356626e2736d28a815b9f995cb41d138"},
      {"http://127.0.0.1:8080/users/auth/?game_id=7&username=a%20b&user_token=t&format=json", "k3y!",
       "00b9308216f59ec15fbdec2b02d2aae5", "a8d88faf9c27e5f980d5afc62834514dbc10f047"},
      {"https://x.test/data-store/?key=%C3%A9t%C3%A9", "", "1ffe910213bae72123ff1034d7cf9832",
       "3462d51e6dda7a4f8e413ed5e274bd1d0d76b59e"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(signUrl(c.url, c.key), std::string(c.url) + "&signature=" + c.md5);
    EXPECT_EQ(signUrl(c.url, c.key, SignatureHash::Sha1), std::string(c.url) + "&signature=" + c.sha1);
  }
  EXPECT_EQ(signUrl("http://h.test/p/", "k"), "http://h.test/p/?signature=" + hexDigest(SignatureHash::Md5, "http://h.test/p/k"));
}

TEST(TrophyApi, BuildsEncodedSignedRequestUrls) {
  TrophyConfig config;
  config.baseUrl = "http://127.0.0.1:9/api/game/v1_2/";
  // The space and the "&" are here to be escaped: a raw "&" in the token would end the parameter
  // early and leave "123" as one of its own.
  config.credentials = TrophyCredentials{"77", "secret-key", "lamp lighter", "tok&123"};
  const std::string unsignedUrl =
      "http://127.0.0.1:9/api/game/v1_2/trophies/?game_id=77&username=lamp%20lighter&user_token=tok%26123"
      "&trophy_id=5&format=json";
  EXPECT_EQ(fetchTrophyUrl(config, 5), unsignedUrl + "&signature=da96462e0875c88dea1b08280aff97f0");
  // rfind() with position 0 can match only at the start, so a result of 0 means the URL begins
  // with this prefix.
  EXPECT_EQ(addAchievedUrl(config, 5).rfind(config.baseUrl + "trophies/add-achieved/?game_id=77&", 0), 0u);
  EXPECT_EQ(authUrl(config).rfind(config.baseUrl + "users/auth/?game_id=77&username=lamp%20lighter&", 0), 0u);
}

TEST(TrophyApi, ReadsEveryKindOfAnswer) {
  using Kind = ServiceAnswer::Kind;
  struct Case {
    const char* body;
    Kind kind;
  };
  // The success flag may be text or a real boolean. A failure whose message says the user already
  // has the trophy gets its own kind, which succeeded() counts as success. Without a readable flag
  // inside "response" the answer is malformed, not refused.
  const Case cases[] = {
      {R"({"response":{"success":"true"}})", Kind::Success},
      {R"({"response":{"success":true}})", Kind::Success},
      {R"({"response":{"success":"false","message":"The user already has this trophy."}})", Kind::AlreadyAchieved},
      {R"({"response":{"success":"false","message":"No such user with the credentials passed in could be found."}})",
       Kind::Refused},
      {R"({"response":{"success":"false"}})", Kind::Refused},
      {R"({"response":{"success":"tr)", Kind::Malformed},
      {R"({"success":"true"})", Kind::Malformed},
      {R"({"response":{}})", Kind::Malformed},
      {"<html>gateway</html>", Kind::Malformed},
      {"", Kind::Malformed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    const ServiceAnswer a = readAnswer(c.body);
    EXPECT_EQ(a.kind, c.kind);
    EXPECT_EQ(a.succeeded(), c.kind == Kind::Success || c.kind == Kind::AlreadyAchieved);
  }
}

TEST(TrophyApi, ReadsTheRequestedTrophyAndItsAchievedFlag) {
  // The wanted trophy is second in the list, so taking the first entry would fail. The achieved
  // field holds either "false" or a text such as "2 days ago", which means unlocked.
  const std::string body = R"({"response":{"success":"true","trophies":[
      {"id":"3","title":"Other","achieved":"2 days ago"},
      {"id":"1047","title":"Lamp Lit","description":"d","difficulty":"Bronze","achieved":"false"}]}})";
  const auto locked = readTrophy(body, 1047);
  ASSERT_TRUE(locked);
  EXPECT_EQ(locked->id, 1047);
  EXPECT_EQ(locked->title, "Lamp Lit");
  EXPECT_FALSE(locked->achieved);
  const auto unlocked = readTrophy(body, 3);
  ASSERT_TRUE(unlocked);
  EXPECT_TRUE(unlocked->achieved);
  // Numeric ids and boolean flags are read as well as text.
  EXPECT_TRUE(readTrophy(R"({"response":{"success":"true","trophies":[{"id":9,"achieved":true}]}})", 9)->achieved);
  EXPECT_FALSE(readTrophy(body, 4));
  EXPECT_FALSE(readTrophy(R"({"response":{"success":"true","trophies":"none"}})", 3));
  EXPECT_FALSE(readTrophy("not json", 3));
}

}  // namespace
}  // namespace ink::net
