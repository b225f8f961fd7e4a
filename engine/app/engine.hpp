#pragma once
// The engine instance: owns time, the world, scenes, resources, routines, random numbers and the modules' services,
// and runs one frame per tick in the fixed order of a component engine.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/math/random.hpp"
#include "engine/time/time.hpp"

namespace ink {

class World;
class SceneManager;
class Resources;
class RoutineScheduler;
class PreferenceStore;

// Points of the frame where modules run their own work.
enum class Phase {
  Input,        // first thing in a frame
  FixedStep,    // each fixed step, after behaviours' fixedUpdate (physics steps and reports contacts here)
  Update,       // after behaviours' update, before routines (tweens)
  Animation,    // after routines, before lateUpdate
  LateUpdate,   // after behaviours' lateUpdate
  Audio,
  Render,
  EndOfFrame,   // after end-of-frame routines, before deferred destroys and scene switches
  Count
};

struct EngineConfig {
  std::filesystem::path contentRoot;  // empty: $INKTIDE_CONTENT_DIR, else ./content next to the sources
  std::filesystem::path prefsFile;    // empty: <config dir>/prefs.json
  // Read the preferences but never write them (a run with no display of its own to remember).
  bool preferencesInMemory = false;
  uint64_t seed = 0;
  bool seeded = false;
  bool headless = true;
  int maxFixedStepsPerFrame = 8;
};

// Base of a module's per-engine state (a physics world, the audio mixer, the tween manager...).
class Service {
 public:
  virtual ~Service() = default;
};

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine running now; throws std::logic_error when there is none.
  static Engine& current();
  static Engine* tryCurrent();

  Time& time() { return time_; }
  World& world() { return *world_; }
  SceneManager& scenes() { return *scenes_; }
  Resources& resources() { return *resources_; }
  RoutineScheduler& routines() { return *routines_; }
  Random& random() { return random_; }
  PreferenceStore& prefs();
  const EngineConfig& config() const { return config_; }

  // Runs one frame of `unscaledDelta` seconds.
  void tick(double unscaledDelta);
  void runFrames(int frames, double delta = 1.0 / 60.0);

  // Adds work at a point of the frame; hooks of one phase run by ascending order, then in the order added.
  int addHook(Phase phase, std::function<void()> hook, int order = 0);
  void removeHook(int id);

  // Per-engine module state, created on first request; destroyed in reverse order once every object is gone.
  template <class T>
  T& service() {
    if (T* s = findService<T>()) return *s;
    return static_cast<T&>(addService(typeid(T), std::make_unique<T>()));
  }
  template <class T>
  T* findService() const {
    return static_cast<T*>(findService(typeid(T)));
  }
  Service& addService(std::type_index type, std::unique_ptr<Service> service);

  // Application state.
  int targetFrameRate = -1;
  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  bool isHeadless() const { return config_.headless; }

 private:
  Service* findService(std::type_index type) const;
  void runHooks(Phase phase);

  EngineConfig config_;
  Time time_;
  Random random_;
  std::unique_ptr<RoutineScheduler> routines_;
  std::unique_ptr<Resources> resources_;
  std::unique_ptr<World> world_;
  std::unique_ptr<SceneManager> scenes_;
  std::unique_ptr<PreferenceStore> prefs_;
  struct Hook {
    int id;
    int order;
    std::function<void()> fn;
  };
  std::vector<Hook> hooks_[static_cast<int>(Phase::Count)];
  int nextHookId_ = 1;
  std::vector<std::pair<std::type_index, std::unique_ptr<Service>>> services_;
  bool quitRequested_ = false;
  Engine* previous_ = nullptr;
};

// Shorthands for the current engine's parts.
inline Time& time() { return Engine::current().time(); }
inline Random& random() { return Engine::current().random(); }

}  // namespace ink
