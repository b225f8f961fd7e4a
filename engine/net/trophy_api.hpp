#pragma once
// The trophy service's REST calls (API version 1.2): building signed request URLs and reading the JSON answers.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/net/trophy.hpp"
#include "engine/net/trophy_credentials.hpp"

namespace ink::net {

using QueryParams = std::vector<std::pair<std::string, std::string>>;

// base + endpoint + "?" + URL-encoded params + "&format=json", signed with the game's private key.
std::string signedRequestUrl(const TrophyConfig& config, std::string_view endpoint, QueryParams params);

std::string authUrl(const TrophyConfig& config);
std::string fetchTrophyUrl(const TrophyConfig& config, int trophyId);
std::string addAchievedUrl(const TrophyConfig& config, int trophyId);

struct ServiceAnswer {
  enum class Kind {
    Success,          // "success" is true
    AlreadyAchieved,  // refused only because the player already has the trophy: as good as a success
    Refused,          // "success" is false, with the service's message
    Malformed,        // not the JSON the service sends
  };
  Kind kind = Kind::Malformed;
  std::string message;

  bool succeeded() const { return kind == Kind::Success || kind == Kind::AlreadyAchieved; }
};

ServiceAnswer readAnswer(std::string_view body);
// The trophy `trophyId` in a successful fetch answer; nullopt when it is missing or malformed.
std::optional<Trophy> readTrophy(std::string_view body, int trophyId);

}  // namespace ink::net
