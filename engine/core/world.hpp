#pragma once
// Owns every game object, runs their lifecycle and dispatches the per-frame hooks to behaviours.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/game_object.hpp"

namespace ink {

class Scene;
class RoutineScheduler;
class Time;

class World {
 public:
  World(RoutineScheduler& routines, const Time& time);
  ~World();

  // A new active object in `scene` (not yet admitted: call admit once it is built).
  GameObject& createObject(std::string name, Scene* scene);
  // A new object belonging to a template: no lifecycle, not in any scene.
  GameObject& createTemplateObject(std::string name);
  // Makes an object (and its children) live: awake and enable its behaviours as it becomes active.
  void admit(GameObject& root);
  void admit(const std::vector<GameObject*>& roots);
  void setDefaultScene(Scene* scene) { defaultScene_ = scene; }
  Scene* defaultScene() const { return defaultScene_; }
  void setPersistentScene(Scene* scene) { persistentScene_ = scene; }
  Scene* persistentScene() const { return persistentScene_; }

  void requestDestroy(Object& object, float delaySeconds);
  // Destroys at once, running onDisable/onDestroy; for scene unloads and shutdown.
  void destroyNow(GameObject& object);
  void destroyAllInScene(const Scene& scene);
  void destroyEverything();
  // Applies the deferred and due timed destroys.
  void processDestroys();

  void startPending();
  void fixedUpdate();
  void update();
  void lateUpdate();

  // Every live object (not templates), in creation order.
  template <class Fn>
  void forEachObject(Fn&& fn) const {
    for (size_t i = 0; i < objects_.size(); ++i)  // by index: fn may create objects
      if (GameObject* o = objects_[i].get(); o && o->admitted_ && !o->template_) fn(*o);
  }
  template <class T>
  std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    forEachObject([&](GameObject& o) {
      if (!includeInactive && !o.activeInHierarchy()) return;
      for (T* c : o.getComponents<T>()) out.push_back(c);
    });
    return out;
  }
  std::size_t objectCount() const { return liveCount_; }

  // Called by GameObject and Behaviour.
  void onComponentAdded(Component& component);
  void onActiveChanged(GameObject& object);
  void onEnabledChanged(Behaviour& behaviour);
  void onParentChanged(GameObject& object);
  void moveToScene(GameObject& root, Scene* scene);

  static World& current();

 private:
  enum List { kFixed, kUpdate, kLate, kLists };
  void refreshTree(GameObject& object, bool parentActive);
  void markActive(GameObject& root, bool parentActive, std::vector<GameObject*>& changed);
  void applyActive(const std::vector<GameObject*>& changed);
  void enter(Behaviour& b);
  void leave(Behaviour& b);
  void addToLists(Behaviour& b);
  void removeFromLists(Behaviour& b);
  void dispatch(List list, void (Behaviour::*hook)());
  void compact(List list);
  void disableTree(GameObject& object);
  void destroyTree(GameObject& object);
  void freeTree(GameObject& object);
  void destroyComponentNow(Component& component);

  RoutineScheduler& routines_;
  const Time& time_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Behaviour*> lists_[kLists];
  bool listDirty_[kLists] = {};
  std::vector<Ref<Behaviour>> pendingStart_;
  struct PendingDestroy {
    Ref<Object> object;
    double at;
  };
  std::vector<PendingDestroy> destroyQueue_;
  std::vector<PendingDestroy> timedQueue_;
  std::vector<GameObject*> freeScratch_;
  Scene* defaultScene_ = nullptr;
  Scene* persistentScene_ = nullptr;
  std::size_t liveCount_ = 0;
  int dispatchDepth_ = 0;
};

}  // namespace ink
