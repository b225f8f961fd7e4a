#pragma once
// Runs routines: resumes each when what it waits for has happened, in the phase of the frame that wait belongs to.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/routine/routine.hpp"

namespace ink {

class Behaviour;
class Time;

struct RoutineState {
  uint64_t id = 0;
  Routine::Handle handle;
  Behaviour* owner = nullptr;  // the world stops a behaviour's routines before it goes away
  RoutineState* parent = nullptr;
  RoutineState* child = nullptr;
  bool running = false;
  bool finished = false;
};

enum class RoutinePhase { FixedStep, Frame, EndOfFrame };

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& time) : time_(time) {}
  ~RoutineScheduler();

  // Runs the routine at once until its first wait. `owner` may be null for routines owned by the engine.
  RoutineHandle start(Behaviour* owner, Routine routine);
  void stop(RoutineHandle handle);
  void stopAll(const Behaviour* owner);
  void stopEverything();
  bool isRunning(RoutineHandle handle) const;
  std::size_t count() const { return live_; }

  void resume(RoutinePhase phase);

  // Used by awaiters.
  static RoutineScheduler* current();
  uint64_t frame() const;
  double now(WaitKind kind) const;
  RoutineState* startChild(RoutineState* parent, Routine::Handle child);

 private:
  RoutineState* create(Behaviour* owner, Routine::Handle handle);
  void step(RoutineState* state);
  void finish(RoutineState* state);
  void kill(RoutineState* state);
  bool due(const RoutineState& state, RoutinePhase phase) const;
  void compact();

  // Defers compaction of the routine table while anything iterates it or holds a state.
  struct Guard {
    explicit Guard(RoutineScheduler& s) : scheduler(s) { ++scheduler.resumeDepth_; }
    ~Guard();
    RoutineScheduler& scheduler;
  };

  const Time& time_;
  std::vector<std::unique_ptr<RoutineState>> states_;
  std::vector<std::unique_ptr<RoutineState>> spare_;
  uint64_t nextId_ = 1;
  std::size_t live_ = 0;
  bool dirty_ = false;
  int resumeDepth_ = 0;
};

}  // namespace ink
