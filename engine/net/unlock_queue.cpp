/*
 * Keeps pending unlocks in a vector and mirrors them to a JSON file, which save rewrites whole
 * after each change. load takes the entries it can read and sets aside a file that is not a queue
 * at all; it must run before the first change, or save would replace the stored entries with the
 * few in memory. Entries are looked up by user name and trophy id together. Callers pass in the
 * time, so the class reads no clock.
 */
#include "engine/net/unlock_queue.hpp"

#include <algorithm>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/io/atomic_file.hpp"
#include "engine/io/json_text.hpp"
#include "engine/io/paths.hpp"
#include "engine/log/log.hpp"

namespace ink::net {

namespace {
constexpr int kFormat = 1;
constexpr int64_t kFirstBackoff = 60;
constexpr int64_t kLongestBackoff = 24 * 60 * 60;
// The back-off stops growing long before this; it only keeps the count from overflowing.
constexpr int kMaxAttempts = 1000;

// An absent key passes, because clamped reads it as 0; only a value of another kind fails.
bool isInteger(const nlohmann::json& e, const char* key) {
  auto it = e.find(key);
  return it == e.end() || it->is_number_integer();
}

// An integer field (0 when absent) brought into [lo, hi].
int64_t clamped(const nlohmann::json& e, const char* key, int64_t lo, int64_t hi) {
  auto it = e.find(key);
  if (it == e.end()) return std::clamp<int64_t>(0, lo, hi);
  // Large unsigned values are compared before the cast, as 18446744073709551615 read as int64_t
  // would become -1. `hi` must not be negative for this comparison to hold.
  if (it->is_number_unsigned()) return it->get<uint64_t>() > uint64_t(hi) ? hi : std::max(int64_t(it->get<uint64_t>()), lo);
  return std::clamp(it->get<int64_t>(), lo, hi);
}

// One entry, or nothing when a field is missing or of the wrong kind. Trophy ids are positive 32-bit numbers: a
// larger one would reach the service cut short, naming another trophy.
std::optional<QueuedUnlock> parseEntry(const nlohmann::json& e) {
  // The order matters: operator[] on a const JSON object needs the key to exist, so each contains
  // comes before its lookup.
  if (!e.is_object() || !e.contains("username") || !e["username"].is_string() || !e.contains("trophy_id") ||
      !e["trophy_id"].is_number_integer() || !isInteger(e, "attempts") || !isInteger(e, "not_before"))
    return std::nullopt;
  constexpr int64_t kLargestId = std::numeric_limits<int>::max();
  // The upper limit is one past the largest id, so an oversized value stays recognisable:
  // 3000000000 is clamped to 2147483648 and rejected, not turned into the valid id 2147483647.
  // Negative ids become 0 and fail as well.
  const int64_t id = clamped(e, "trophy_id", 0, kLargestId + 1);
  if (id < 1 || id > kLargestId) return std::nullopt;
  QueuedUnlock u;
  u.username = e["username"].get<std::string>();
  u.trophyId = static_cast<int>(id);
  u.attempts = static_cast<int>(clamped(e, "attempts", 0, kMaxAttempts));
  u.notBefore = clamped(e, "not_before", std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
  return u;
}

// False when the file as a whole is not a queue; `skipped` counts entries that could not be read.
bool parseEntries(const std::string& text, std::vector<QueuedUnlock>& out, int& skipped) {
  const nlohmann::json doc = parseJsonOrDiscarded(text);
  if (!doc.is_object() || !doc.contains("format") || !doc["format"].is_number_integer() ||
      doc["format"].get<int64_t>() != kFormat || !doc.contains("unlocks") || !doc["unlocks"].is_array())
    return false;
  for (const auto& e : doc["unlocks"]) {
    if (auto u = parseEntry(e)) out.push_back(std::move(*u));
    else ++skipped;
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
  // Entries are gathered in a local vector, so entries_ stays empty unless the whole file is
  // accepted.
  std::vector<QueuedUnlock> read;
  int skipped = 0;
  if (text && parseEntries(*text, read, skipped)) {
    entries_ = std::move(read);
    if (skipped > 0)
      log::warning("Trophy unlock queue " + file_.string() + ": skipped " + std::to_string(skipped) +
                   (skipped == 1 ? " entry" : " entries") + " that could not be read.");
    return;
  }
  // Moved away before any save can write a new queue over it.
  const auto aside = keepAside(file_);
  log::warning("Trophy unlock queue " + file_.string() + " is unreadable; kept aside as " + aside.string() + ".");
}

void UnlockQueue::add(const std::string& username, int trophyId, int64_t now) {
  // Returning early preserves the attempt count and back-off when the game awards the same trophy
  // again.
  if (find(username, trophyId)) return;
  // With notBefore set to now, an entry whose answer never comes is due at the next sign-in.
  entries_.push_back(QueuedUnlock{username, trophyId, 0, now});
  save();
}

void UnlockQueue::remove(const std::string& username, int trophyId) {
  const auto before = entries_.size();
  // Erases each match, since load does not weed out duplicates in the file.
  std::erase_if(entries_, [&](const QueuedUnlock& u) { return u.username == username && u.trophyId == trophyId; });
  if (entries_.size() != before) save();
}

void UnlockQueue::postpone(const std::string& username, int trophyId, int64_t now) {
  QueuedUnlock* u = find(username, trophyId);
  if (!u) {
    entries_.push_back(QueuedUnlock{username, trophyId, 0, now});
    // The pointer is taken after push_back, which may move the whole vector.
    u = &entries_.back();
  }
  // Capped before adding, so 1000 becomes 999 and then 1000 again.
  u->attempts = std::min(u->attempts, kMaxAttempts - 1) + 1;
  u->notBefore = now + backoffSeconds(u->attempts);
  save();
}

// With now at 1000000, an entry for 1000060 waits, one for 1000000 is due, and so is one for
// 1086401, which lies beyond the longest back-off. The result is a copy, so later queue changes do
// not affect it.
std::vector<QueuedUnlock> UnlockQueue::due(const std::string& username, int64_t now) const {
  std::vector<QueuedUnlock> out;
  for (const QueuedUnlock& u : entries_)
    // A wait longer than any back-off comes from a clock set back or a hand-edited file: retry now.
    if (u.username == username && (u.notBefore <= now || u.notBefore > now + kLongestBackoff)) out.push_back(u);
  return out;
}

// Gives 60 for one attempt, 120 for two and 61440 for eleven; twelve would give 122880 and is cut
// to 86400. The loop stops once the cap is reached, so the doubling cannot overflow.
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
  // A failure is only logged: the entries stay in memory and the next change writes them all
  // again. `error` is still empty when the directory could not be made, hence the file name.
  if (!paths::ensureDir(file_.parent_path()) || !writeFileAtomically(file_, doc.dump(2) + "\n", &error))
    log::error("Cannot save the trophy unlock queue: " + (error.empty() ? file_.string() : error));
}

}  // namespace ink::net
