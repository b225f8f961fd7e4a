#pragma once
// The Searcher arena (its demo puddle left asleep) with the player standing locked at (0, 0.9, -10) facing +Z, and
// helpers to bring in Searchers and puddles from the shipped templates, to block their way and to count what
// happens to them.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/enemies/searcher_ai_controller.hpp"
#include "game/enemies/searcher_spawn_controller.hpp"
#include "tests/game/player/player_fixture.hpp"

class EnemiesTest : public PlayerTest {
 protected:
  static constexpr glm::vec3 kPlayer{0.0f, 0.9f, -10.0f};

  void SetUp() override;

  // A Searcher from the shipped template with its capsule's centre over (x, z), facing the player, started and
  // (unless told otherwise) hunting.
  SearcherAiController& searcher(float x, float z, bool hunting = true);
  // A puddle from the shipped template on the floor at (x, z), not yet active.
  SearcherSpawnController& puddle(float x, float z, int maxSpawnCount);
  // A solid box standing on the floor round (x, z); added after the bake, so paths do not know it.
  ink::GameObject& wall(float x, float z, const glm::vec3& size, const std::string& layer = "");
  // Bakes the arena's navigation mesh again, with what has been added since.
  void rebake();
  void dropNavigation();
  void movePlayer(float x, float z, float y = kPlayer.y);

  // Physics steps until `done` holds, at most `max`; true when it held.
  bool stepsUntil(const std::function<bool()>& done, int max);
  // Hurt borders shown in the current series.
  int borders() const;
  // Voices lent now whose clip path contains `clip`.
  std::vector<AudioObject*> voices(std::string_view clip) const;
  int searchersAlive() const;
  SearcherAiController::Clips clips(const char* folder) const;
};

// Counts an event's raises and remembers when they came.
template <class Sender>
struct EventLog {
  std::vector<float> times;
  Sender* last = nullptr;
  int count() const { return static_cast<int>(times.size()); }
  void Handle(Sender& sender, const QEL::Core::EventArgs&) {
    times.push_back(ink::time().time());
    last = &sender;
  }
  void Watch(QEL::Core::Event<Sender>& event) { event.Add(this, &EventLog::Handle); }
};
