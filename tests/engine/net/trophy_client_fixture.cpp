/*
 * Connects a trophy client to a loopback service and runs engine frames until a condition holds.
 * route() runs on the server's thread while tests change the replies from their own, so replies_,
 * origin_ and badSignatures_ are guarded by mutex_. Call serve() before settings(), which takes
 * the base URL from the server if there is one.
 */
#include "tests/engine/net/trophy_client_fixture.hpp"

#include <thread>

#include "engine/net/url_signature.hpp"

namespace ink::test {

void TrophyClientTest::serve(int maxRequests) {
  server = std::make_unique<LoopbackServer>([this](const std::string& t) { return route(t); }, maxRequests);
  std::lock_guard lock(mutex_);
  // The port is known only once the server exists, and by then its thread is already running.
  origin_ = server->origin();
}

LoopbackReply TrophyClientTest::route(const std::string& target) {
  std::lock_guard lock(mutex_);
  const size_t at = target.rfind("&signature=");
  const std::string signedPart = origin_ + target.substr(0, at);
  // "&signature=" has 11 characters, so the digest starts at at + 11. The npos test must come
  // first, since npos + 11 would wrap to 10.
  if (at == std::string::npos ||
      target.substr(at + 11) != net::hexDigest(net::SignatureHash::Md5, signedPart + kPrivateKey)) {
    ++badSignatures_;
    return {200, R"({"response":{"success":"false","message":"Invalid signature."}})"};
  }
  if (target.find("/users/auth/") != std::string::npos) return replies_.auth;
  // Tested before the plain "/trophies/", which an unlock target contains too.
  if (target.find("/trophies/add-achieved/") != std::string::npos) return replies_.unlock;
  if (target.find("/trophies/") != std::string::npos) return replies_.fetch;
  return {404, "{}"};
}

net::TrophyClientSettings TrophyClientTest::settings(bool withCredentials) {
  net::TrophyClientSettings s;
  s.config.baseUrl = (server ? server->origin() : std::string("http://127.0.0.1:9")) + "/api/game/v1_2/";
  if (withCredentials) s.config.credentials = net::TrophyCredentials{"77", kPrivateKey, kPlayer, "tok123"};
  s.http.totalTimeout = std::chrono::milliseconds(3000);
  // Reads the fixture's `clock` at each call, so a test moves time forward by changing that field.
  s.clock = [this] { return clock; };
  return s;
}

net::TrophyClient& TrophyClientTest::install(net::TrophyClientSettings s) {
  installNetModule(*engine, std::move(s));
  return engine->service<net::TrophyClient>();
}

net::TrophyClient& TrophyClientTest::installSignedIn() {
  net::TrophyClient& c = install(settings());
  EXPECT_TRUE(runUntil([&] { return c.currentUser() != nullptr; })) << "sign-in did not finish";
  return c;
}

bool TrophyClientTest::runUntil(const std::function<bool()>& done) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!done()) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    frames(1);
    std::this_thread::yield();
  }
  return true;
}

}  // namespace ink::test
