/*
 * Keeps the list of scenes and changes it at controlled moments. loadScene, loadSceneAsync and
 * unloadScene only append to pending_, and endOfFrame drains that queue in request order through
 * build and unloadNow. loadSceneImmediately, createScene and setActiveScene act at once instead.
 * scenes_ owns every Scene, while active_ and persistent_ are plain pointers into it, so code that
 * removes a scene has to repoint active_ before the erase.
 */
#include "engine/scene/scene_manager.hpp"

#include <algorithm>
#include <chrono>

#include <nlohmann/json.hpp>

#include "engine/core/world.hpp"
#include "engine/log/log.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/scene_index.hpp"
#include "engine/scene/scene_loader.hpp"

namespace ink {

// Wraps the parsed JSON so that the header can forward-declare this type and stay free of the JSON
// library.
struct SceneDocument {
  nlohmann::json json;
};

// One queued request. An Unload uses only the name; op and document are set for LoadAsync alone,
// so the future of the other kinds is not valid().
struct SceneManager::Pending {
  enum class Kind { Load, LoadAsync, Unload } kind;
  std::string name;
  std::string path;
  LoadSceneMode mode = LoadSceneMode::Single;
  std::shared_ptr<AsyncOperation> op;
  std::future<SceneDocument> document;
};

std::vector<GameObject*> Scene::rootGameObjects() const {
  std::vector<GameObject*> roots;
  // Walks every object in the world, so the cost grows with the world and not with this scene.
  // Objects already marked for destruction are left out.
  World::current().forEachObject([&](GameObject& o) {
    if (o.scene() == this && !o.transform().parent() && !o.isDestroyRequested()) roots.push_back(&o);
  });
  return roots;
}

GameObject* Scene::findById(std::string_view id) const {
  for (const auto& [name, object] : ids_)
    if (name == id) return object.get();
  return nullptr;
}

SceneManager::SceneManager(World& world, Resources& resources) : world_(world), resources_(resources) {
  // The persistent scene takes handle 0 directly and sits first in scenes_; createScene then hands
  // out handles from 1, starting with "Untitled".
  scenes_.push_back(std::make_unique<Scene>(0, "DontDestroyOnLoad", ""));
  persistent_ = scenes_.back().get();
  persistent_->persistent_ = true;
  persistent_->loaded_ = true;
  world_.setPersistentScene(persistent_);
  Scene& initial = createScene("Untitled");
  active_ = &initial;
  world_.setDefaultScene(active_);
}

// Lets running file reads end before the queue goes. wait() is used because get() would rethrow a
// failed read's exception inside the destructor.
SceneManager::~SceneManager() {
  for (auto& p : pending_)
    if (p->document.valid()) p->document.wait();
}

Scene& SceneManager::createScene(std::string name) {
  scenes_.push_back(std::make_unique<Scene>(nextHandle_++, std::move(name), ""));
  scenes_.back()->loaded_ = true;
  return *scenes_.back();
}

std::string SceneManager::scenePath(std::string_view name) const { return SceneIndex::find(resources_.root(), name); }

bool SceneManager::sceneExists(std::string_view name) const { return !scenePath(name).empty(); }

// True means queued, not loaded: the path is resolved now, but the file is read in endOfFrame,
// where a bad file is only logged.
bool SceneManager::loadScene(std::string_view name, LoadSceneMode mode) {
  std::string path = scenePath(name);
  if (path.empty()) {
    log::error("Scene '" + std::string(name) + "' couldn't be loaded because it is not in the content folder");
    return false;
  }
  auto p = std::make_unique<Pending>();
  p->kind = Pending::Kind::Load;
  p->name = std::string(name);
  p->path = std::move(path);
  p->mode = mode;
  pending_.push_back(std::move(p));
  return true;
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(std::string_view name, LoadSceneMode mode) {
  auto op = std::make_shared<AsyncOperation>();
  std::string path = scenePath(name);
  if (path.empty()) {
    // The operation is already done when the caller receives it and completed is not raised, so
    // check isDone() before relying on the signal.
    op->failed_ = true;
    op->done_ = true;
    op->error_ = "Scene '" + std::string(name) + "' couldn't be loaded because it is not in the content folder";
    log::error(op->error_);
    return op;
  }
  auto p = std::make_unique<Pending>();
  p->kind = Pending::Kind::LoadAsync;
  p->name = std::string(name);
  p->path = path;
  p->mode = mode;
  p->op = op;
  // The path is captured by copy because the worker outlives this call. std::launch::async
  // matters: a deferred task would never report ready to the poll in endOfFrame. An exception from
  // the read stays in the future until finishAsync calls get().
  p->document = std::async(std::launch::async, [path] { return SceneDocument{readJsonFile(path)}; });
  pending_.push_back(std::move(p));
  return op;
}

bool SceneManager::unloadScene(std::string_view name) {
  Scene* scene = sceneByName(name);
  if (!scene || scene->persistent_) return false;
  auto p = std::make_unique<Pending>();
  p->kind = Pending::Kind::Unload;
  // The name is stored, not the pointer, since an earlier queue entry may destroy the scene first;
  // endOfFrame looks it up again and skips the entry if nothing matches.
  p->name = std::string(name);
  pending_.push_back(std::move(p));
  return true;
}

Scene& SceneManager::loadSceneImmediately(std::string_view name, LoadSceneMode mode) {
  std::string path = scenePath(name);
  if (path.empty()) throw LoadError("Scene '" + std::string(name) + "' is not in the content folder");
  return build(std::string(name), path, SceneDocument{readJsonFile(path)}, mode);
}

Scene& SceneManager::build(const std::string& name, const std::string& path, const SceneDocument& doc,
                           LoadSceneMode mode) {
  auto owned = std::make_unique<Scene>(nextHandle_++, name, path);
  Scene& scene = *owned;
  // Built first and admitted last: a bad file leaves the running scenes untouched.
  SceneLoader loader(world_, &scene, path);
  std::vector<GameObject*> roots = loader.buildScene(doc.json);
  // Handles instead of raw pointers, because the signal handlers and unloading below can destroy
  // some of the new objects before they are admitted.
  std::vector<Ref<GameObject>> refs(roots.begin(), roots.end());
  scenes_.push_back(std::move(owned));
  if (mode == LoadSceneMode::Single) {
    Scene* previous = active_;
    active_ = &scene;  // first, so unloading the old active scene does not make a stand-in
    world_.setDefaultScene(active_);
    // Raised before the unloading, while the previous scene still exists for the handlers to look
    // at.
    activeSceneChanged(*previous, scene);
    unloadAllForSingle();
  }
  // Set only now because unloadAllForSingle collects loaded scenes; set earlier, the new scene
  // would be unloaded along with the old ones.
  scene.loaded_ = true;
  std::vector<GameObject*> alive;
  for (auto& r : refs)
    if (GameObject* o = r.get()) alive.push_back(o);
  world_.admit(alive);
  sceneLoaded(scene, mode);
  return scene;
}

void SceneManager::unloadAllForSingle() {
  // Collected first, since unloadNow erases from scenes_ and would break a loop running over it.
  std::vector<Scene*> old;
  for (auto& s : scenes_)
    if (!s->persistent_ && s->loaded_) old.push_back(s.get());
  for (Scene* s : old) unloadNow(*s);
}

// Clears loaded_ first, so sceneByName and loadedScenes stop reporting the scene while its objects
// go. The Scene itself lives until the erase on the last line, which keeps the reference valid for
// sceneUnloaded handlers; afterwards it dangles.
void SceneManager::unloadNow(Scene& scene) {
  scene.loaded_ = false;
  world_.destroyAllInScene(scene);
  sceneUnloaded(scene);
  if (active_ == &scene) {
    active_ = nullptr;
    // There is no break, so the most recently added candidate wins: with A, B and an active C,
    // unloading C activates B. If none is left, an empty scene is created so that active_ is never
    // left null.
    for (auto& s : scenes_)
      if (s.get() != &scene && !s->persistent_ && s->loaded_) active_ = s.get();
    if (!active_) active_ = &createScene("Untitled");
    world_.setDefaultScene(active_);
  }
  // Searched for only here, because createScene or a handler may have grown the vector and
  // invalidated an earlier iterator.
  scenes_.erase(std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == &scene; }));
}

bool SceneManager::setActiveScene(std::string_view name) {
  Scene* scene = sceneByName(name);
  if (!scene || scene->persistent_ || !scene->loaded_) return false;
  Scene* previous = active_;
  active_ = scene;
  world_.setDefaultScene(active_);
  // Choosing the scene that is already active succeeds without raising the signal.
  if (previous != scene) activeSceneChanged(*previous, *scene);
  return true;
}

// When loaded scenes share a name, the one added first is returned. The persistent scene can be
// found too, which is why callers check for it.
Scene* SceneManager::sceneByName(std::string_view name) const {
  for (auto& s : scenes_)
    if (s->name() == name && s->loaded_) return s.get();
  return nullptr;
}

int SceneManager::sceneCount() const {
  return static_cast<int>(std::count_if(scenes_.begin(), scenes_.end(), [](const auto& s) { return !s->persistent_; }));
}

std::vector<Scene*> SceneManager::loadedScenes() const {
  std::vector<Scene*> out;
  for (auto& s : scenes_)
    if (!s->persistent_ && s->loaded_) out.push_back(s.get());
  out.push_back(persistent_);
  return out;
}

// Takes an entry already removed from the queue. get() rethrows a read error here, so read and
// build failures end in the same catch. completed is raised after either outcome, with done_
// already set, so listeners have to check failed().
void SceneManager::finishAsync(Pending& p) {
  AsyncOperation& op = *p.op;
  try {
    SceneDocument doc = p.document.get();
    build(p.name, p.path, doc, p.mode);
  } catch (const std::exception& e) {
    op.failed_ = true;
    op.error_ = e.what();
    log::error(std::string("Scene '") + p.name + "' failed to load: " + e.what());
  }
  op.progress_ = 1.0f;
  op.done_ = true;
  op.completed(op);
}

void SceneManager::endOfFrame() {
  // In request order; an asynchronous load holds back everything queued after it.
  while (!pending_.empty()) {
    Pending& p = *pending_.front();
    if (p.kind == Pending::Kind::LoadAsync && p.op->cancelled_) {
      auto owned = std::move(pending_.front());
      pending_.erase(pending_.begin());
      owned->document.wait();  // a scene file is a small read; its worker must end before the entry goes
      owned->op->done_ = true;
      continue;
    }
    if (p.kind == Pending::Kind::LoadAsync) {
      // Deterministic runs wait for the reader here, so activation lands on the same frame every run.
      if (!blockingLoads_ && p.document.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
      p.document.wait();
      p.op->progress_ = 0.9f;
      // The entry stays at the front, so isLoading() remains true and later requests wait until a
      // following frame finds activation allowed.
      if (!p.op->allowSceneActivation) return;
      auto owned = std::move(pending_.front());
      pending_.erase(pending_.begin());
      finishAsync(*owned);
      continue;
    }
    // Taken out before it runs, because handlers called from build or unloadNow may append to
    // pending_. The loop goes on until the queue is empty, so a plain load queued that way is
    // applied in this same call.
    auto owned = std::move(pending_.front());
    pending_.erase(pending_.begin());
    if (owned->kind == Pending::Kind::Unload) {
      if (Scene* s = sceneByName(owned->name)) unloadNow(*s);
      continue;
    }
    // A failed load is logged and the loop moves on, so it does not block the requests behind it.
    try {
      build(owned->name, owned->path, SceneDocument{readJsonFile(owned->path)}, owned->mode);
    } catch (const std::exception& e) {
      log::error(std::string("Scene '") + owned->name + "' failed to load: " + e.what());
    }
  }
}

}  // namespace ink
