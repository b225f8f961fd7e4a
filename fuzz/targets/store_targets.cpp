/*
 * Loads each input as one of the game's stored files. Preferences and the trophy queue are also
 * changed and then read back from the same file by a second object, which must not complain; the
 * credentials are only loaded.
 */
#include "fuzz/targets/store_targets.hpp"

#include "engine/io/preference_store.hpp"
#include "engine/log/log.hpp"
#include "engine/net/trophy_credentials.hpp"
#include "engine/net/unlock_queue.hpp"
#include "fuzz/targets/workspace.hpp"

namespace ink::fuzz {

namespace {
// A fixed time keeps runs repeatable.
constexpr int64_t kNow = 1'700'000'000;
}

void runPreferences(Input input) {
  const auto file = Workspace::write(Workspace::get().freshFolder("prefs"), "prefs.json", input);
  {
    PreferenceStore store(file);
    store.getInt("RESOLUTION_WIDTH", 0);
    store.getFloat("VOLUME", 1.0f);
    store.getString("NAME", "");
    store.setInt("FULLSCREEN", 1);
    require(store.save(), "preferences could not be saved");
  }
  // Capturing starts only now: complaints about the raw input are allowed, those about the
  // rewritten file are not.
  LogCapture log;
  PreferenceStore again(file);
  require(log.count(LogLevel::Error) == 0, "saved preferences do not load again");
}

void runTrophyQueue(Input input) {
  const auto file = Workspace::write(Workspace::get().freshFolder("trophies"), "trophy_queue.json", input);
  {
    net::UnlockQueue queue(file);
    queue.load();
    // A copy, because postponing and removing change the queue during the walk.
    const std::vector<net::QueuedUnlock> entries = queue.entries();
    for (const net::QueuedUnlock& u : entries) {
      queue.due(u.username, kNow);
      queue.postpone(u.username, u.trophyId, kNow);
    }
    if (!entries.empty()) queue.remove(entries.front().username, entries.front().trophyId);
    queue.add("player", 1, kNow);
  }
  LogCapture log;
  net::UnlockQueue again(file);
  again.load();
  // Stricter than for preferences: a log entry of any level fails.
  require(log.entries().empty(), "a saved trophy queue does not load again cleanly");
}

void runTrophyCredentials(Input input) {
  const auto file = Workspace::write(Workspace::get().freshFolder("trophies"), "trophies.json", input);
  net::loadTrophyConfig(file);
}

}  // namespace ink::fuzz
