#pragma once
// Where the trophy client's credentials come from: the game's id and private key, the player's user name and game
// token. Never in the source: <config dir>/trophies.json, each field overridable by an environment variable.
#include <filesystem>
#include <optional>
#include <string>

namespace ink::net {

inline constexpr const char* kDefaultTrophyServiceUrl = "https://api.gamejolt.com/api/game/v1_2/";

struct TrophyCredentials {
  std::string gameId;
  std::string privateKey;
  std::string username;
  std::string token;
};

struct TrophyConfig {
  std::optional<TrophyCredentials> credentials;  // none unless all four fields are set
  std::string baseUrl = kDefaultTrophyServiceUrl;  // ends with '/'
};

// Reads `file` (when present), then lets INKTIDE_TROPHY_GAME_ID, INKTIDE_TROPHY_PRIVATE_KEY, INKTIDE_TROPHY_USERNAME,
// INKTIDE_TROPHY_TOKEN and INKTIDE_TROPHY_BASE_URL override its fields. A malformed file is reported and ignored.
TrophyConfig loadTrophyConfig(const std::filesystem::path& file);
// The default file: <config dir>/trophies.json.
std::filesystem::path trophyConfigFile();

}  // namespace ink::net
