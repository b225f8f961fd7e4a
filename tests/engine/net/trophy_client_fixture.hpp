#pragma once
// An engine with the trophy client installed against a loopback stand-in for the service, which checks every
// request's signature and answers each endpoint as the test sets it.
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>

#include "engine/net/net_module.hpp"
#include "tests/engine/net/loopback_server.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ink::test {

inline constexpr const char* kPrivateKey = "s3cret-key";
inline constexpr const char* kPlayer = "lamplighter";

inline std::string ok() { return R"({"response":{"success":"true"}})"; }
inline std::string trophyList(bool achieved) {
  return std::string(R"({"response":{"success":"true","trophies":[{"id":"5","title":"Lamp Lit","achieved":)") +
         (achieved ? R"("3 days ago")" : R"("false")") + "}]}}";
}

class TrophyClientTest : public EngineTest {
 protected:
  struct Replies {
    LoopbackReply auth{200, ok()};
    LoopbackReply fetch{200, trophyList(false)};
    LoopbackReply unlock{200, ok()};
  };

  void TearDown() override {
    EngineTest::TearDown();  // the client goes before the server it talks to
    server.reset();
  }

  void serve(int maxRequests = 32);
  void setReplies(const std::function<void(Replies&)>& change) {
    std::lock_guard lock(mutex_);
    change(replies_);
  }
  int badSignatures() const {
    std::lock_guard lock(mutex_);
    return badSignatures_;
  }

  net::TrophyClientSettings settings(bool withCredentials = true);
  net::TrophyClient& install(net::TrophyClientSettings s);
  net::TrophyClient& installSignedIn();
  // Runs frames until `done` holds; false when it still does not after a few seconds of wall time.
  bool runUntil(const std::function<bool()>& done);
  bool settle(net::TrophyClient& c) {
    return runUntil([&] { return c.pending() == 0; });
  }
  // Ends this run of the game and starts the next one, with the same user folders.
  void nextRun() {
    engine.reset();
    engine = std::make_unique<Engine>(config());
  }

  std::unique_ptr<LoopbackServer> server;
  int64_t clock = 1'700'000'000;

 private:
  LoopbackReply route(const std::string& target);

  mutable std::mutex mutex_;
  Replies replies_;
  std::string origin_;  // the server's, read on its thread
  int badSignatures_ = 0;
};

}  // namespace ink::test
