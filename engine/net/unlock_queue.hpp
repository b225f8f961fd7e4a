#pragma once
// Trophy unlocks the service has not confirmed yet, kept in a file so that none is lost to a dead network or a quit
// mid-request. Written before each unlock is sent and again when it is confirmed, postponed or dropped.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace ink::net {

struct QueuedUnlock {
  std::string username;
  int trophyId = 0;
  int attempts = 0;       // failed sends so far
  int64_t notBefore = 0;  // unix seconds; not retried before then
};

class UnlockQueue {
 public:
  explicit UnlockQueue(std::filesystem::path file);

  // Reads the file; a corrupt one is moved aside (and reported) and the queue starts empty.
  void load();
  // Records an unlock about to be sent; an entry for the same player and trophy is kept as it is.
  void add(const std::string& username, int trophyId, int64_t now);
  // Confirmed by the service, or refused for good.
  void remove(const std::string& username, int trophyId);
  // A send failed: retried on a later run, after a back-off that doubles with each failure.
  void postpone(const std::string& username, int trophyId, int64_t now);
  // Entries of `username` whose back-off has passed.
  std::vector<QueuedUnlock> due(const std::string& username, int64_t now) const;
  const std::vector<QueuedUnlock>& entries() const { return entries_; }

  static int64_t backoffSeconds(int attempts);

 private:
  QueuedUnlock* find(const std::string& username, int trophyId);
  void save();

  std::filesystem::path file_;
  std::vector<QueuedUnlock> entries_;
};

}  // namespace ink::net
