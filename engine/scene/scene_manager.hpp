#pragma once
// Loads scenes by name, single or additive, at the end of the frame or asynchronously with held activation.
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.hpp"
#include "engine/scene/scene.hpp"

namespace ink {

class World;
class Resources;
struct SceneDocument;

class AsyncOperation {
 public:
  // 0..0.9 while the file loads; exactly 0.9 while activation is held; 1 when done.
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  // When false the loaded scene waits at 0.9 until this is set.
  bool allowSceneActivation = true;
  // Failed to start (no such scene) or to load (bad file): the running scenes are untouched.
  bool failed() const { return failed_; }
  const std::string& error() const { return error_; }
  // Drops a load that has not activated yet: it never activates, and what was queued behind it goes on at the end
  // of the frame. Nothing once the load is done.
  void cancel() {
    if (!done_) cancelled_ = true;
  }
  bool cancelled() const { return cancelled_; }
  Signal<AsyncOperation&> completed;

 private:
  friend class SceneManager;
  float progress_ = 0;
  bool done_ = false;
  bool failed_ = false;
  bool cancelled_ = false;
  std::string error_;
};

class SceneManager {
 public:
  SceneManager(World& world, Resources& resources);
  ~SceneManager();

  // Switches at the end of this frame. Returns false (and logs) when no scene has that name.
  bool loadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  // Reads the file on a worker thread; activation happens at the end of a frame once allowed. A missing scene name
  // gives an operation that has failed and is done.
  std::shared_ptr<AsyncOperation> loadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  // Destroys the scene's objects at the end of this frame.
  bool unloadScene(std::string_view name);
  // Builds a scene now from its file, for tests and tools; throws LoadError on a bad file.
  Scene& loadSceneImmediately(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  // An empty scene made by code.
  Scene& createScene(std::string name);

  Scene& activeScene() const { return *active_; }
  bool setActiveScene(std::string_view name);
  Scene* sceneByName(std::string_view name) const;
  Scene& persistentScene() const { return *persistent_; }
  int sceneCount() const;  // loaded scenes, the persistent one not counted
  std::vector<Scene*> loadedScenes() const;  // persistent scene last
  bool sceneExists(std::string_view name) const;
  // A load, unload or held asynchronous load is still waiting for the end of a frame.
  bool isLoading() const { return !pending_.empty(); }

  Signal<Scene&, LoadSceneMode> sceneLoaded;
  Signal<Scene&> sceneUnloaded;
  Signal<Scene&, Scene&> activeSceneChanged;

  // Engine loop: applies pending loads and unloads, activates finished asynchronous loads.
  void endOfFrame();
  // When set, the end of a frame waits for asynchronous reads to finish (headless, deterministic runs) instead of
  // polling them.
  void setBlockingLoads(bool blocking) { blockingLoads_ = blocking; }

 private:
  struct Pending;
  std::string scenePath(std::string_view name) const;
  Scene& build(const std::string& name, const std::string& path, const SceneDocument& doc, LoadSceneMode mode);
  void unloadNow(Scene& scene);
  void unloadAllForSingle();
  void finishAsync(Pending& pending);

  World& world_;
  Resources& resources_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* active_ = nullptr;
  Scene* persistent_ = nullptr;
  int nextHandle_ = 1;
  std::vector<std::unique_ptr<Pending>> pending_;
  bool blockingLoads_ = false;
};

}  // namespace ink
