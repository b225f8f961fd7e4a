/*
 * Builds the TrophyConfig from a JSON file and environment variables. loadTrophyConfig ties each
 * setting's key and variable to a local string through a Field table, readFile fills those
 * strings, and the environment is applied second so that it wins. Credentials are set only when
 * all their parts are there.
 */
#include "engine/net/trophy_credentials.hpp"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/io/atomic_file.hpp"
#include "engine/io/json_text.hpp"
#include "engine/io/paths.hpp"
#include "engine/log/log.hpp"

namespace ink::net {

namespace {

// `target` points at a local of loadTrophyConfig, so the table must not outlive that call.
struct Field {
  const char* key;       // in trophies.json
  const char* variable;  // environment override
  std::string* target;
};

void readFile(const std::filesystem::path& file, const std::vector<Field>& fields) {
  std::error_code ec;
  // A missing file is normal and passes silently; one that exists but cannot be read or parsed
  // gets the warning below.
  if (!std::filesystem::exists(file, ec)) return;
  const auto text = readWholeFile(file);
  const nlohmann::json doc = text ? parseJsonOrDiscarded(*text) : nlohmann::json();
  if (!doc.is_object()) {
    log::warning("Trophy settings " + file.string() + " are not a JSON object; ignoring them.");
    return;
  }
  for (const Field& f : fields) {
    auto it = doc.find(f.key);
    if (it == doc.end()) continue;
    if (it->is_string())
      *f.target = it->get<std::string>();
    else if (it->is_number_integer())
      *f.target = std::to_string(it->get<long long>());
    else
      log::warning(std::string("Trophy settings: \"") + f.key + "\" must be a string; ignoring it.");
  }
}

}  // namespace

std::filesystem::path trophyConfigFile() { return paths::configDir() / "trophies.json"; }

TrophyConfig loadTrophyConfig(const std::filesystem::path& file) {
  TrophyCredentials c;
  std::string baseUrl;
  const std::vector<Field> fields = {
      {"game_id", "INKTIDE_TROPHY_GAME_ID", &c.gameId},
      {"private_key", "INKTIDE_TROPHY_PRIVATE_KEY", &c.privateKey},
      {"username", "INKTIDE_TROPHY_USERNAME", &c.username},
      {"user_token", "INKTIDE_TROPHY_TOKEN", &c.token},
      {"base_url", "INKTIDE_TROPHY_BASE_URL", &baseUrl},
  };
  readFile(file, fields);
  // A variable that is set but empty does not override the file.
  for (const Field& f : fields)
    if (const char* value = std::getenv(f.variable); value && *value) *f.target = value;

  TrophyConfig config;
  if (!baseUrl.empty()) config.baseUrl = baseUrl.back() == '/' ? baseUrl : baseUrl + '/';
  if (!c.gameId.empty() && !c.privateKey.empty() && !c.username.empty() && !c.token.empty())
    config.credentials = std::move(c);
  return config;
}

}  // namespace ink::net
