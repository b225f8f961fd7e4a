#pragma once
// A stand-in for the trophy service behind the client's HTTP transport: it checks each request's signature,
// remembers which trophies the player has, and answers every request by the next time the client looks.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/net/http_transport.hpp"

inline constexpr const char* kGameId = "77";
inline constexpr const char* kPrivateKey = "s3cret-key";
inline constexpr const char* kPlayer = "lamplighter";
inline constexpr const char* kToken = "tok123";
inline constexpr const char* kBaseUrl = "http://trophies.test/api/game/v1_2/";

struct FakeTrophyService {
  // How the service answers one endpoint: its normal answer, or a fault.
  struct Reply {
    long status = 200;
    std::string body;   // empty: the normal answer
    std::string error;  // set: no answer came at all (a network failure)
  };
  Reply auth, fetch, unlock;
  std::set<int> achieved;  // trophies the player has, as the service records them
  std::vector<std::string> urls;
  int badSignatures = 0;

  // Requests to exactly this endpoint ("users/auth/", "trophies/", "trophies/add-achieved/").
  int calls(const std::string& endpoint) const;
  ink::net::HttpResult answer(uint64_t id, const std::string& url);
};

// The client's transport, answering from a shared service.
class FakeTransport : public ink::net::HttpTransport {
 public:
  explicit FakeTransport(std::shared_ptr<FakeTrophyService> service) : service_(std::move(service)) {}
  uint64_t send(ink::net::HttpRequest request) override;
  std::vector<ink::net::HttpResult> takeFinished() override;

 private:
  std::shared_ptr<FakeTrophyService> service_;
  std::vector<std::pair<uint64_t, std::string>> sent_;
  uint64_t last_ = 0;
};
