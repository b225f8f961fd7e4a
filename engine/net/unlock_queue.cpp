#include "engine/net/unlock_queue.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/io/atomic_file.hpp"
#include "engine/io/paths.hpp"
#include "engine/log/log.hpp"

namespace ink::net {

namespace {
constexpr int kFormat = 1;
constexpr int64_t kFirstBackoff = 60;
constexpr int64_t kLongestBackoff = 24 * 60 * 60;

bool parseEntries(const std::string& text, std::vector<QueuedUnlock>& out) {
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_object() || doc.value("format", 0) != kFormat || !doc.contains("unlocks") || !doc["unlocks"].is_array())
    return false;
  for (const auto& e : doc["unlocks"]) {
    if (!e.is_object() || !e.contains("username") || !e["username"].is_string() || !e.contains("trophy_id") ||
        !e["trophy_id"].is_number_integer())
      return false;
    QueuedUnlock u;
    u.username = e["username"].get<std::string>();
    u.trophyId = e["trophy_id"].get<int>();
    u.attempts = e.value("attempts", 0);
    u.notBefore = e.value("not_before", int64_t{0});
    out.push_back(std::move(u));
  }
  return true;
}
}  // namespace

UnlockQueue::UnlockQueue(std::filesystem::path file) : file_(std::move(file)) {}

void UnlockQueue::load() {
  entries_.clear();
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return;
  const auto text = readWholeFile(file_);
  std::vector<QueuedUnlock> read;
  if (text && parseEntries(*text, read)) {
    entries_ = std::move(read);
    return;
  }
  const auto aside = keepAside(file_);
  log::warning("Trophy unlock queue " + file_.string() + " is unreadable; kept aside as " + aside.string() + ".");
}

void UnlockQueue::add(const std::string& username, int trophyId, int64_t now) {
  if (find(username, trophyId)) return;
  entries_.push_back(QueuedUnlock{username, trophyId, 0, now});
  save();
}

void UnlockQueue::remove(const std::string& username, int trophyId) {
  const auto before = entries_.size();
  std::erase_if(entries_, [&](const QueuedUnlock& u) { return u.username == username && u.trophyId == trophyId; });
  if (entries_.size() != before) save();
}

void UnlockQueue::postpone(const std::string& username, int trophyId, int64_t now) {
  QueuedUnlock* u = find(username, trophyId);
  if (!u) {
    entries_.push_back(QueuedUnlock{username, trophyId, 0, now});
    u = &entries_.back();
  }
  u->attempts += 1;
  u->notBefore = now + backoffSeconds(u->attempts);
  save();
}

std::vector<QueuedUnlock> UnlockQueue::due(const std::string& username, int64_t now) const {
  std::vector<QueuedUnlock> out;
  for (const QueuedUnlock& u : entries_)
    if (u.username == username && u.notBefore <= now) out.push_back(u);
  return out;
}

int64_t UnlockQueue::backoffSeconds(int attempts) {
  int64_t wait = kFirstBackoff;
  for (int i = 1; i < attempts && wait < kLongestBackoff; ++i) wait *= 2;
  return std::min(wait, kLongestBackoff);
}

QueuedUnlock* UnlockQueue::find(const std::string& username, int trophyId) {
  auto it = std::find_if(entries_.begin(), entries_.end(),
                         [&](const QueuedUnlock& u) { return u.username == username && u.trophyId == trophyId; });
  return it == entries_.end() ? nullptr : &*it;
}

void UnlockQueue::save() {
  nlohmann::json list = nlohmann::json::array();
  for (const QueuedUnlock& u : entries_)
    list.push_back({{"username", u.username}, {"trophy_id", u.trophyId}, {"attempts", u.attempts},
                    {"not_before", u.notBefore}});
  const nlohmann::json doc = {{"format", kFormat}, {"unlocks", list}};
  std::string error;
  if (!paths::ensureDir(file_.parent_path()) || !writeFileAtomically(file_, doc.dump(2) + "\n", &error))
    log::error("Cannot save the trophy unlock queue: " + (error.empty() ? file_.string() : error));
}

}  // namespace ink::net
