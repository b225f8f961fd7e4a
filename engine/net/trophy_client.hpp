#pragma once
// The game's client of the trophy service: signs the player in from configuration, fetches trophies and unlocks them.
// Requests run off the main thread; every answer is handled on the main thread in a later frame than the call that
// asked, so callers may rely on never being called back from inside their own call.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "engine/app/engine.hpp"
#include "engine/net/callback_guard.hpp"
#include "engine/net/curl_transport.hpp"
#include "engine/net/trophy.hpp"
#include "engine/net/trophy_credentials.hpp"
#include "engine/net/unlock_queue.hpp"

namespace ink::net {

struct RequestOutcome;

struct TrophyClientSettings {
  TrophyConfig config;
  CurlTransportOptions http;
  std::filesystem::path queueFile;           // empty: <state dir>/trophy_queue.json
  std::function<int64_t()> clock;            // unix seconds; empty: the system clock
  std::unique_ptr<HttpTransport> transport;  // empty: libcurl, started only when there are credentials

  // Credentials from <config dir>/trophies.json and the environment.
  static TrophyClientSettings fromEnvironment();
};

class TrophyClient : public Service {
 public:
  using TrophyCallback = std::function<void(const Trophy&)>;

  TrophyClient() = default;
  ~TrophyClient() override;

  // The client of the running engine, or nullptr when the net module is not installed.
  static TrophyClient* instance();

  // Starts the client: loads the unlock queue and signs the player in when there are credentials.
  void start(Engine& engine, TrophyClientSettings settings);

  // The signed-in player; nullptr until the service has accepted the credentials, and for good without them.
  const TrophyUser* currentUser() const { return user_ ? &*user_ : nullptr; }

  // Asks for trophy `trophyId`; `done` later receives it, unless the owner behind `guard` is gone by then. Without a
  // signed-in player, or for a number that is not positive, nothing is sent; when the request fails the error is
  // logged and `done` is not called.
  void fetchTrophy(int trophyId, TrophyCallback done, CallbackGuard guard = {});
  // Marks `trophy` achieved for the signed-in player. Without one, the award is dropped. Sent at once; kept in the
  // unlock queue until the service confirms it, and retried on later runs after a network failure.
  void unlockTrophy(const Trophy& trophy);

  // Requests sent and not handled yet.
  size_t pending() const { return requests_.size(); }
  // Handles the answers that arrived; runs every frame.
  void pump();

 private:
  enum class Call { Auth, Fetch, Unlock };
  struct Request {
    Call call;
    int trophyId = 0;
    uint64_t frame = 0;
    TrophyCallback done;
    CallbackGuard guard;
  };
  void send(Call call, const std::string& url, int trophyId = 0, TrophyCallback done = {}, CallbackGuard guard = {});
  void sendUnlock(int trophyId);
  void handle(const Request& request, const HttpResult& result);
  void onAuth(const RequestOutcome& answer);
  void onFetch(const Request& request, const RequestOutcome& answer, const HttpResult& result);
  void onUnlock(const Request& request, const RequestOutcome& answer);
  void signIn();
  void replayQueue();
  int64_t now() const;
  uint64_t frame() const;

  Engine* engine_ = nullptr;
  int hook_ = 0;
  TrophyConfig config_;
  std::function<int64_t()> clock_;
  std::unique_ptr<HttpTransport> transport_;
  std::unique_ptr<UnlockQueue> queue_;
  std::optional<TrophyUser> user_;
  std::map<uint64_t, Request> requests_;
  std::vector<HttpResult> arrived_;  // waiting for a frame later than their request's
  std::set<int> unlocking_;          // trophies of the current player with an unlock in flight
  int signInFailures_ = 0;
  std::optional<int64_t> signInRetryAt_;  // after a network failure
};

}  // namespace ink::net
