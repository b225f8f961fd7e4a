/*
 * Turns trophy calls into signed GET URLs and turns the JSON bodies that come back into
 * ServiceAnswer and Trophy values. The URL builders for the single calls gather their parameters
 * and end in signedRequestUrl, which encodes the values and signs last. Both readers start from
 * responseOf, so a body without a "response" object ends as Malformed or nullopt. The functions
 * keep no state between calls.
 */
#include "engine/net/trophy_api.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/io/json_text.hpp"
#include "engine/net/url_signature.hpp"

namespace ink::net {

namespace {

using nlohmann::json;

// libcurl allocates the escaped text, so it is copied and then released with curl_free; a null
// result becomes an empty value.
std::string urlEncode(const std::string& text) {
  char* escaped = curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size()));
  if (!escaped) return {};
  std::string out(escaped);
  curl_free(escaped);
  return out;
}

QueryParams userParams(const TrophyCredentials& c) {
  return {{"game_id", c.gameId}, {"username", c.username}, {"user_token", c.token}};
}

// The service writes booleans as "true"/"false" strings; accept real booleans too.
bool isTrue(const json& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_string()) return value.get<std::string>() == "true";
  return false;
}

// The id may arrive as a number or as text: 7 and "7" both match 7, while "07" does not, because
// strings are compared whole.
bool sameId(const json& value, int id) {
  if (value.is_number_integer()) return value.get<long long>() == id;
  if (value.is_string()) return value.get<std::string>() == std::to_string(id);
  return false;
}

// Lower-cases its own copy so that "Already" matches too; the unsigned char parameter matters
// because std::tolower is undefined for negative values.
bool mentionsAlreadyAchieved(std::string message) {
  std::transform(message.begin(), message.end(), message.begin(), [](unsigned char c) { return std::tolower(c); });
  return message.find("already") != std::string::npos;
}

// The "response" object of an answer, or null.
json responseOf(std::string_view body) {
  json doc = parseJsonOrDiscarded(body);
  if (doc.is_discarded() || !doc.is_object()) return nullptr;
  auto it = doc.find("response");
  if (it == doc.end() || !it->is_object()) return nullptr;
  // Returned as a copy, since `doc` is destroyed on return.
  return *it;
}

}  // namespace

// Only values are escaped, so keys must already be fit for a URL. The signature covers the URL as
// it stands at the end, so a new parameter has to be added before signUrl runs.
std::string signedRequestUrl(const TrophyConfig& config, std::string_view endpoint, QueryParams params) {
  params.emplace_back("format", "json");
  std::string url = config.baseUrl;
  url += endpoint;
  char separator = '?';
  for (const auto& [key, value] : params) {
    url += separator;
    url += key;
    url += '=';
    url += urlEncode(value);
    separator = '&';
  }
  return signUrl(url, config.credentials ? config.credentials->privateKey : std::string());
}

// This and the two builders below dereference config.credentials without a test, so it must be
// set. TrophyClient keeps to that by calling them only after start has found credentials.
std::string authUrl(const TrophyConfig& config) {
  const TrophyCredentials& c = *config.credentials;
  return signedRequestUrl(config, "users/auth/", {{"game_id", c.gameId}, {"username", c.username}, {"user_token", c.token}});
}

std::string fetchTrophyUrl(const TrophyConfig& config, int trophyId) {
  QueryParams params = userParams(*config.credentials);
  params.emplace_back("trophy_id", std::to_string(trophyId));
  return signedRequestUrl(config, "trophies/", std::move(params));
}

std::string addAchievedUrl(const TrophyConfig& config, int trophyId) {
  QueryParams params = userParams(*config.credentials);
  params.emplace_back("trophy_id", std::to_string(trophyId));
  return signedRequestUrl(config, "trophies/add-achieved/", std::move(params));
}

ServiceAnswer readAnswer(std::string_view body) {
  const json response = responseOf(body);
  if (response.is_null() || !response.contains("success")) return {ServiceAnswer::Kind::Malformed, "not a service answer"};
  std::string message;
  if (auto it = response.find("message"); it != response.end() && it->is_string()) message = it->get<std::string>();
  // The success flag is tested before the message, so the wording matters only for a refusal:
  // "success" "false" with "Already unlocked" gives AlreadyAchieved, and with no message gives
  // Refused, "no reason given".
  if (isTrue(response["success"])) return {ServiceAnswer::Kind::Success, message};
  if (mentionsAlreadyAchieved(message)) return {ServiceAnswer::Kind::AlreadyAchieved, message};
  return {ServiceAnswer::Kind::Refused, message.empty() ? "no reason given" : message};
}

std::optional<Trophy> readTrophy(std::string_view body, int trophyId) {
  const json response = responseOf(body);
  if (response.is_null()) return std::nullopt;
  auto list = response.find("trophies");
  if (list == response.end() || !list->is_array()) return std::nullopt;
  for (const json& entry : *list) {
    // The object test must come first, because value() throws on other JSON kinds. An entry
    // without an id yields null, which sameId never matches.
    if (!entry.is_object() || !sameId(entry.value("id", json()), trophyId)) continue;
    Trophy t;
    t.id = trophyId;
    if (auto title = entry.find("title"); title != entry.end() && title->is_string()) t.title = title->get<std::string>();
    // "false" while locked; the date it was achieved (or true) once the player has it.
    const json achieved = entry.value("achieved", json(false));
    // Text other than "false" or the empty string counts as achieved, so a date does; isTrue would
    // accept only "true".
    t.achieved = achieved.is_string() ? achieved.get<std::string>() != "false" && !achieved.get<std::string>().empty()
                                      : isTrue(achieved);
    return t;
  }
  return std::nullopt;
}

}  // namespace ink::net
