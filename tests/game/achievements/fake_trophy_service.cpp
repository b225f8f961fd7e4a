/*
 * Plays the trophy service in memory. The transport queues each request under a rising id, and
 * takeFinished() drains the queue through answer(), which records the URL, picks the reply set for
 * that endpoint, checks the signature and updates the achieved set. A request is therefore never
 * answered inside send(), and an unlock is visible to later fetches.
 */
#include "tests/game/achievements/fake_trophy_service.hpp"

#include <regex>

#include "engine/net/url_signature.hpp"

namespace {

// Strips the base URL and the query: the base followed by "trophies/?game_id=77" gives
// "trophies/". Without a query the whole remainder is returned.
std::string endpointOf(const std::string& url) {
  const std::string path = url.substr(std::string(kBaseUrl).size());
  return path.substr(0, path.find('?'));
}

// Gives 0 when the URL has no trophy_id.
int trophyIdOf(const std::string& url) {
  std::smatch m;
  return std::regex_search(url, m, std::regex("[?&]trophy_id=([0-9]+)")) ? std::stoi(m[1]) : 0;
}

bool signedWithTheKey(const std::string& url) {
  // The signature is expected as the last parameter. It covers all the text before it plus the
  // private key, and 11 is the length of "&signature=".
  const size_t at = url.rfind("&signature=");
  if (at == std::string::npos) return false;
  return url.substr(at + 11) == ink::net::hexDigest(ink::net::SignatureHash::Md5, url.substr(0, at) + kPrivateKey);
}

std::string ok() { return R"({"response":{"success":"true"}})"; }

std::string trophyList(int id, bool achieved) {
  return R"({"response":{"success":"true","trophies":[{"id":")" + std::to_string(id) +
         R"(","title":"A trophy","achieved":)" + (achieved ? R"("2 minutes ago")" : R"("false")") + "}]}}";
}

}  // namespace

int FakeTrophyService::calls(const std::string& endpoint) const {
  int n = 0;
  // Compares the whole endpoint, so unlock requests don't count towards "trophies/".
  for (const std::string& url : urls) n += endpointOf(url) == endpoint;
  return n;
}

ink::net::HttpResult FakeTrophyService::answer(uint64_t id, const std::string& url) {
  urls.push_back(url);
  const std::string endpoint = endpointOf(url);
  const Reply& reply = endpoint == "users/auth/" ? auth : endpoint == "trophies/" ? fetch : unlock;
  // A simulated network failure comes before the signature check, so it returns status 0 and
  // leaves badSignatures alone.
  if (!reply.error.empty()) return {id, 0, {}, reply.error};
  if (!signedWithTheKey(url)) {
    ++badSignatures;
    return {id, 200, R"({"response":{"success":"false","message":"Invalid signature."}})", {}};
  }
  // A set fault returns before the achieved set is touched, so a failed unlock leaves the trophy
  // locked.
  if (reply.status != 200 || !reply.body.empty()) return {id, reply.status, reply.body, {}};
  const int trophy = trophyIdOf(url);
  if (endpoint == "trophies/") return {id, 200, trophyList(trophy, achieved.contains(trophy)), {}};
  if (endpoint == "trophies/add-achieved/") achieved.insert(trophy);
  return {id, 200, ok(), {}};
}

uint64_t FakeTransport::send(ink::net::HttpRequest request) {
  sent_.emplace_back(++last_, std::move(request.url));
  return last_;
}

std::vector<ink::net::HttpResult> FakeTransport::takeFinished() {
  std::vector<ink::net::HttpResult> done;
  // The queue is swapped for an empty one, so a request is answered once.
  for (const auto& [id, url] : std::exchange(sent_, {})) done.push_back(service_->answer(id, url));
  return done;
}
