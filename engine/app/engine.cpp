/*
 * Builds the engine's parts, runs them in a fixed order each frame and takes them down again. tick
 * alternates world updates, the modules' hooks and routines, then handles destroys, scene switches
 * and unsaved preferences. Hooks sit in one sorted list per phase, while services are kept in
 * order of creation so they can be destroyed backwards. The newest engine is the current one until
 * its destructor restores the one before.
 */
#include "engine/app/engine.hpp"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "engine/core/world.hpp"
#include "engine/io/paths.hpp"
#include "engine/io/preference_store.hpp"
#include "engine/log/log.hpp"
#include "engine/resources/resources.hpp"
#include "engine/routine/routine_scheduler.hpp"
#include "engine/scene/project_settings.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/template_loader.hpp"

namespace ink {

namespace {
Engine* currentEngine = nullptr;

// An empty environment variable counts as unset, and a failed directory check falls through to the
// source tree.
std::filesystem::path resolveContentRoot(const std::filesystem::path& configured) {
  if (!configured.empty()) return configured;
  if (const char* env = std::getenv("INKTIDE_CONTENT_DIR"); env && *env) return env;
  std::error_code ec;
  if (std::filesystem::is_directory("content", ec)) return std::filesystem::absolute("content", ec);
  return std::filesystem::path(INKTIDE_SOURCE_DIR) / "content";
}
}  // namespace

Engine::Engine(EngineConfig config) : config_(std::move(config)) {
  previous_ = currentEngine;
  currentEngine = this;
  config_.contentRoot = resolveContentRoot(config_.contentRoot);
  if (config_.seeded) random_.seed(config_.seed);
  random_.setSeededRun(config_.seeded);
  routines_ = std::make_unique<RoutineScheduler>(time_);
  resources_ = std::make_unique<Resources>(config_.contentRoot);
  world_ = std::make_unique<World>(*routines_, time_);
  scenes_ = std::make_unique<SceneManager>(*world_, *resources_);
  scenes_->setBlockingLoads(config_.headless);
  registerTemplateLoader(*resources_, *world_);
  applyProjectSettings(config_.contentRoot);
}

// The engine stays current until the last line, so code run during teardown can still call
// Engine::current(). Preferences are saved late to include changes made while objects and services
// go. Nested engines must be destroyed in reverse order of creation, or previous_ restores the
// wrong one.
Engine::~Engine() {
  routines_->stopEverything();
  world_->destroyEverything();  // behaviours' onDestroy still reach the modules' services
  while (!services_.empty()) services_.pop_back();
  scenes_.reset();
  world_.reset();
  resources_.reset();
  routines_.reset();
  if (prefs_) prefs_->save();
  prefs_.reset();
  currentEngine = previous_;
}

Engine& Engine::current() {
  if (!currentEngine) throw std::logic_error("No engine is running");
  return *currentEngine;
}

Engine* Engine::tryCurrent() { return currentEngine; }

PreferenceStore& Engine::prefs() {
  if (!prefs_) {
    std::filesystem::path file = config_.prefsFile;
    if (file.empty()) file = paths::configDir() / "prefs.json";
    prefs_ = std::make_unique<PreferenceStore>(file, config_.preferencesInMemory
                                                         ? PreferenceStore::Persistence::InMemory
                                                         : PreferenceStore::Persistence::WriteBack);
  }
  return *prefs_;
}

// upper_bound puts the hook behind those of equal order: adding order 0 to 0, 0, 10 inserts at
// index 2. Ids are shared by all phases, so removeHook needs no phase.
int Engine::addHook(Phase phase, std::function<void()> hook, int order) {
  auto& list = hooks_[static_cast<int>(phase)];
  const int id = nextHookId_++;
  auto at = std::upper_bound(list.begin(), list.end(), order, [](int o, const Hook& h) { return o < h.order; });
  list.insert(at, Hook{id, order, std::move(hook)});
  return id;
}

void Engine::removeHook(int id) {
  for (auto& list : hooks_) {
    auto it = std::find_if(list.begin(), list.end(), [&](const Hook& h) { return h.id == id; });
    if (it != list.end()) {
      it->fn = nullptr;  // kept until the phase is over: a hook may remove itself while running
      return;
    }
  }
}

void Engine::runHooks(Phase phase) {
  auto& list = hooks_[static_cast<int>(phase)];
  // Set when the loop meets an emptied hook. One that removes itself while running was not yet
  // empty when met, so it is erased on the phase's next run.
  bool removed = false;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].fn)
      list[i].fn();
    else
      removed = true;
  }
  if (removed)
    list.erase(std::remove_if(list.begin(), list.end(), [](const Hook& h) { return !h.fn; }), list.end());
}

// The key must be the service's own type, as service<T>() casts by it. A service that requests
// another in its constructor is added after it, and so destroyed before it.
Service& Engine::addService(std::type_index type, std::unique_ptr<Service> service) {
  services_.emplace_back(type, std::move(service));
  return *services_.back().second;
}

Service* Engine::findService(std::type_index type) const {
  for (const auto& [t, s] : services_)
    if (t == type) return s.get();
  return nullptr;
}

void Engine::tick(double unscaledDelta) {
  time_.beginFrame(unscaledDelta);
  runHooks(Phase::Input);
  world_->startPending();
  // Limits the catching up after a long frame: with 12 steps due and a limit of 8, this frame runs
  // 8.
  int steps = std::min(time_.takeFixedSteps(), config_.maxFixedStepsPerFrame);
  for (int i = 0; i < steps; ++i) {
    time_.beginFixedStep();
    world_->fixedUpdate();
    runHooks(Phase::FixedStep);
    routines_->resume(RoutinePhase::FixedStep);
    time_.endFixedStep();
  }
  // Repeated so that objects left pending by the fixed steps are started before update.
  world_->startPending();
  world_->update();
  runHooks(Phase::Update);
  routines_->resume(RoutinePhase::Frame);
  runHooks(Phase::Animation);
  world_->lateUpdate();
  runHooks(Phase::LateUpdate);
  runHooks(Phase::Audio);
  runHooks(Phase::Render);
  routines_->resume(RoutinePhase::EndOfFrame);
  runHooks(Phase::EndOfFrame);
  world_->processDestroys();
  scenes_->endOfFrame();
  // Repeated for objects that the scene switch just above has marked for destruction.
  world_->processDestroys();
  // Changes nobody saved still reach the disk within the frame, so a crash cannot lose them.
  if (prefs_ && prefs_->hasUnsavedChanges()) prefs_->save();
  time_.endFrame();
}

// A quit request is checked between frames, so the frame that makes it still runs to its end.
void Engine::runFrames(int frames, double delta) {
  for (int i = 0; i < frames && !quitRequested_; ++i) tick(delta);
}

}  // namespace ink
