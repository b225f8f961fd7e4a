/*
 * Keeps game objects in an indexed table and drives their behaviours from creation to destruction.
 * An object is created, built, then admitted; admission sets active flags for the whole batch
 * before entering behaviours, which runs awake and onEnable and queues start. The start pass puts
 * live behaviours into per-hook lists, and the fixed, normal and late updates walk those lists.
 * Destroy requests wait in queues until they are processed, while direct destruction runs at once.
 * Both routes clear list slots and table entries in place, so running loops keep their indices,
 * and the gaps are squeezed out later.
 */
#include "engine/core/world.hpp"

#include <algorithm>
#include <exception>
#include <typeinfo>

#include "engine/app/engine.hpp"
#include "engine/log/log.hpp"
#include "engine/routine/routine_scheduler.hpp"
#include "engine/time/time.hpp"

namespace ink {

namespace {
// A behaviour's exception is logged and the frame goes on, as component engines do.
template <class Fn>
void guarded(Component& c, const char* hook, Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    log::error(c.type().name() + "." + hook + " on '" + c.name() + "': " + e.what());
  }
}

// Visits a parent before its children, so callers can rely on top-down order.
template <class Fn>
void forTree(GameObject& object, Fn&& fn) {
  fn(object);
  const auto& children = object.transform().children();
  for (size_t i = 0; i < children.size(); ++i) forTree(children[i]->gameObject(), fn);
}
}  // namespace

World::World(RoutineScheduler& routines, const Time& time) : routines_(routines), time_(time) {}

// Destruction still runs hooks and stops routines, so the scheduler passed to the constructor must
// outlive the world.
World::~World() { destroyEverything(); }

World& World::current() { return Engine::current().world(); }

GameObject& World::createObject(std::string name, Scene* scene) {
  auto object = std::unique_ptr<GameObject>(new GameObject());
  GameObject& o = *object;
  o.Object::setName(name);
  o.scene_ = scene;
  // The index must match the object's slot in the table, because freeTree uses it to find the
  // owning pointer. The object lives on the heap, so the returned reference survives growth of the
  // table.
  o.worldIndex_ = static_cast<int32_t>(objects_.size());
  objects_.push_back(std::move(object));
  o.replaceTransform(std::make_unique<Transform>(), ComponentRegistry::instance().ensure<Transform>());
  ++liveCount_;
  return o;
}

GameObject& World::createTemplateObject(std::string name) {
  GameObject& o = createObject(std::move(name), nullptr);
  o.template_ = true;
  // Cancels the increment made by createObject, so templates don't count as live; freeTree skips
  // its decrement for them in turn.
  --liveCount_;
  return o;
}

void World::admit(GameObject& root) { admit(std::vector<GameObject*>{&root}); }

void World::admit(const std::vector<GameObject*>& roots) {
  // Every object of the batch is active before the first awake runs, so awake can find any of them (a whole
  // scene, or a copy with its children).
  std::vector<GameObject*> changed;
  for (GameObject* root : roots) {
    forTree(*root, [](GameObject& o) { o.admitted_ = true; });
    // A root without a parent counts as having an active one, so only its own flag decides.
    Transform* p = root->transform().parent();
    markActive(*root, p ? p->gameObject().activeInHierarchy() : true, changed);
  }
  applyActive(changed);
}

// Recomputes the active flags down the tree and appends each object whose flag flipped to the
// list, without running any hook.
void World::markActive(GameObject& root, bool parentActive, std::vector<GameObject*>& changed) {
  auto mark = [&](auto& self, GameObject& o, bool parentOn) -> void {
    bool on = parentOn && o.activeSelf_ && !o.dying_;
    // An unchanged child ends the descent, since its subtree already agrees with it: switching on
    // a parent skips a child whose own flag is off. The root is exempt, so its children are
    // examined even when its own flag stays the same.
    if (on == o.activeInHierarchy_ && &o != &root) return;
    if (on != o.activeInHierarchy_) changed.push_back(&o);
    o.activeInHierarchy_ = on;
    for (Transform* c : o.transform().children()) self(self, c->gameObject(), on);
  };
  mark(mark, root, parentActive);
}

void World::refreshTree(GameObject& root, bool parentActive) {
  // Flags first for the whole subtree, then callbacks, so a callback sees a consistent hierarchy.
  std::vector<GameObject*> changed;
  markActive(root, parentActive, changed);
  applyActive(changed);
}

void World::applyActive(const std::vector<GameObject*>& changed) {
  for (GameObject* o : changed) {
    Ref<GameObject> alive(o);
    for (size_t i = 0; i < o->components_.size() && alive; ++i) {
      auto* b = dynamic_cast<Behaviour*>(o->components_[i].get());
      if (!b) continue;
      // The flag is read afresh for each component, because an earlier hook may have switched the
      // object again.
      if (o->activeInHierarchy_) {
        enter(*b);
      } else {
        // Deactivating the object stops routines even for a behaviour that was disabled. Disabling
        // just the behaviour goes through leave, which doesn't stop them.
        routines_.stopAll(b);
        leave(*b);
      }
    }
  }
}

// Brings a behaviour as far into its lifecycle as its state allows. Calling it again is harmless:
// awoken_, live_ and startPending_ each block a repeat of their step.
void World::enter(Behaviour& b) {
  GameObject& o = b.gameObject();
  if (!o.activeInHierarchy_ || b.destroyRequested_ || o.dying_) return;
  if (!b.awoken_) {
    // Set before the hook, so a throwing or re-entrant awake isn't run a second time. Awake runs
    // even when the behaviour is disabled.
    b.awoken_ = true;
    guarded(b, "awake", [&] { b.awake(); });
  }
  // Checked again because awake may have disabled the behaviour, deactivated its object or
  // requested destruction.
  if (!b.enabled_ || b.live_ || !o.activeInHierarchy_ || b.destroyRequested_) return;
  b.live_ = true;
  guarded(b, "onEnable", [&] { b.onEnable(); });
  // onEnable may have disabled the behaviour again, in which case it must not be listed.
  if (!b.live_) return;
  // A behaviour that has already started gets its updates back directly; a new one waits for
  // startPending, so no update comes before start.
  if (b.started_) {
    addToLists(b);
  } else if (!b.startPending_) {
    b.startPending_ = true;
    pendingStart_.emplace_back(&b);
  }
}

void World::leave(Behaviour& b) {
  if (!b.live_) return;
  // Cleared before onDisable, so a nested call returns at once and the hook runs once per enable.
  b.live_ = false;
  removeFromLists(b);
  guarded(b, "onDisable", [&] { b.onDisable(); });
}

void World::onComponentAdded(Component& component) {
  if (auto* b = dynamic_cast<Behaviour*>(&component)) enter(*b);
}

void World::onActiveChanged(GameObject& object) {
  Transform* p = object.transform().parent();
  refreshTree(object, p ? p->gameObject().activeInHierarchy_ : true);
}

void World::onEnabledChanged(Behaviour& b) {
  if (b.enabled_)
    enter(b);
  else
    leave(b);
}

void World::onParentChanged(GameObject& object) {
  Transform* p = object.transform().parent();
  // A child takes its parent's scene; an object detached from its parent keeps the scene it had.
  if (p) moveToScene(object, p->gameObject().scene_);
  if (object.admitted_) refreshTree(object, p ? p->gameObject().activeInHierarchy_ : true);
}

void World::moveToScene(GameObject& root, Scene* scene) {
  forTree(root, [&](GameObject& o) { o.scene_ = scene; });
}

void World::addToLists(Behaviour& b) {
  for (int l = 0; l < kLists; ++l) {
    // Bit l of the mask selects list l: a mask of 6 joins update and lateUpdate but not
    // fixedUpdate. A slot of 0 or more means the behaviour is already listed.
    if (!(b.callbacks_ & (1u << l)) || b.slot_[l] >= 0) continue;
    b.slot_[l] = static_cast<int32_t>(lists_[l].size());
    lists_[l].push_back(&b);
  }
}

void World::removeFromLists(Behaviour& b) {
  for (int l = 0; l < kLists; ++l) {
    if (b.slot_[l] < 0) continue;
    // The entry is nulled rather than erased, so a dispatch in progress neither skips nor repeats
    // a neighbour.
    lists_[l][static_cast<size_t>(b.slot_[l])] = nullptr;
    b.slot_[l] = -1;
    listDirty_[l] = true;
  }
}

// Closes the gaps while keeping the order, and rewrites the slots: in A, null, B the slot of B
// goes from 2 to 1.
void World::compact(List list) {
  auto& v = lists_[list];
  size_t out = 0;
  for (Behaviour* b : v)
    if (b) {
      b->slot_[list] = static_cast<int32_t>(out);
      v[out++] = b;
    }
  v.resize(out);
  listDirty_[list] = false;
}

void World::dispatch(List list, void (Behaviour::*hook)()) {
  static const char* names[] = {"fixedUpdate", "update", "lateUpdate"};
  // Hooks can dispatch again, so compaction waits for the outermost pass; moving entries sooner
  // would upset the loops still running.
  ++dispatchDepth_;
  auto& v = lists_[list];
  const size_t n = v.size();  // behaviours added during the pass wait for the next one
  for (size_t i = 0; i < n; ++i)
    if (Behaviour* b = v[i]) guarded(*b, names[list], [&] { (b->*hook)(); });
  if (--dispatchDepth_ == 0)
    for (int l = 0; l < kLists; ++l)
      if (listDirty_[l]) compact(static_cast<List>(l));
}

void World::startPending() {
  if (pendingStart_.empty()) return;
  // Starts may create objects whose starts join this same pass.
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    // A handle to a behaviour destroyed since it was queued reads null here.
    Behaviour* b = pendingStart_[i].get();
    if (!b) continue;
    // Cleared before the checks, so a behaviour skipped for being disabled can be queued again by
    // its next enter.
    b->startPending_ = false;
    if (!b->live_ || b->destroyRequested_ || b->gameObject().destroyRequested_) continue;
    if (!b->started_) {
      b->started_ = true;
      guarded(*b, "start", [&] { b->start(); });
    }
    // start may have disabled the behaviour, so only one that is still live begins to receive
    // updates.
    if (b->live_) addToLists(*b);
  }
  pendingStart_.clear();
}

void World::fixedUpdate() { dispatch(kFixed, &Behaviour::fixedUpdate); }
void World::update() { dispatch(kUpdate, &Behaviour::update); }
void World::lateUpdate() { dispatch(kLate, &Behaviour::lateUpdate); }

// Only queues the work. A positive delay stores the due time and leaves the checks until then;
// otherwise the request flag drops duplicates.
void World::requestDestroy(Object& object, float delaySeconds) {
  if (delaySeconds > 0) {
    timedQueue_.push_back({Ref<Object>(&object), time_.time() + static_cast<double>(delaySeconds)});
    return;
  }
  if (auto* o = dynamic_cast<GameObject*>(&object)) {
    if (o->template_) {
      log::error("Cannot destroy '" + o->name() + "': it belongs to a template");
      return;
    }
    if (o->destroyRequested_) return;
    o->destroyRequested_ = true;
  } else if (auto* c = dynamic_cast<Component*>(&object)) {
    if (dynamic_cast<Transform*>(c)) {
      log::error("Cannot destroy the transform of '" + c->name() + "'; destroy the object instead");
      return;
    }
    if (c->destroyRequested_) return;
    c->destroyRequested_ = true;
  } else {
    return;  // assets are owned by the resource store
  }
  destroyQueue_.push_back({Ref<Object>(&object), 0});
}

void World::processDestroys() {
  const double now = time_.time();
  for (size_t i = 0; i < timedQueue_.size();) {
    if (timedQueue_[i].at <= now) {
      // The handle is copied before erase removes its entry; the index then stays put, as the next
      // entry has moved into it.
      Ref<Object> target = timedQueue_[i].object;
      timedQueue_.erase(timedQueue_.begin() + static_cast<std::ptrdiff_t>(i));
      if (Object* o = target.get()) requestDestroy(*o, 0);
    } else {
      ++i;
    }
  }
  // Hooks may request more destroys. Swapping the queue out keeps the iteration stable, and the
  // loop repeats until those are handled too.
  while (!destroyQueue_.empty()) {
    std::vector<PendingDestroy> batch;
    batch.swap(destroyQueue_);
    for (auto& entry : batch) {
      Object* o = entry.object.get();
      if (!o) continue;
      if (auto* go = dynamic_cast<GameObject*>(o))
        destroyNow(*go);
      else
        destroyComponentNow(static_cast<Component&>(*o));
    }
  }
  // With 1000 slots this runs once the live count falls to 435, as 435 + 64 is below 500. Indices
  // are rewritten as objects move, and creation order is kept.
  if (liveCount_ + 64 < objects_.size() / 2) {  // compact the object table now and then
    size_t out = 0;
    for (auto& o : objects_)
      if (o) {
        o->worldIndex_ = static_cast<int32_t>(out);
        objects_[out++] = std::move(o);
      }
    objects_.resize(out);
  }
}

void World::destroyNow(GameObject& object) {
  if (object.dying_) return;
  Ref<GameObject> alive(&object);
  // Marking the whole subtree first stops hooks from reactivating any of it, and makes a nested
  // destroyNow on a member return early.
  forTree(object, [](GameObject& o) { o.dying_ = true; });
  if (object.admitted_) {
    // onDisable runs across the whole subtree before the first onDestroy. Objects that were never
    // admitted skip both.
    disableTree(object);
    destroyTree(object);
  }
  if (!alive) return;
  if (Transform* p = object.transform().parent()) {
    auto& siblings = p->children_;
    // Unlinked before it is freed, so the parent isn't left pointing at a dead transform.
    siblings.erase(std::find(siblings.begin(), siblings.end(), &object.transform()));
    object.transform().parent_ = nullptr;
  }
  freeTree(object);
}

// Clears all flags before the first onDisable, so each hook sees the whole subtree as inactive.
void World::disableTree(GameObject& root) {
  std::vector<GameObject*> turnedOff;
  forTree(root, [&](GameObject& o) {
    if (o.activeInHierarchy_) turnedOff.push_back(&o);
    o.activeInHierarchy_ = false;
  });
  for (GameObject* o : turnedOff)
    for (size_t i = 0; i < o->components_.size(); ++i)
      if (auto* b = dynamic_cast<Behaviour*>(o->components_[i].get())) leave(*b);
}

void World::destroyTree(GameObject& root) {
  forTree(root, [&](GameObject& o) {
    for (size_t i = 0; i < o.components_.size(); ++i) {
      auto* b = dynamic_cast<Behaviour*>(o.components_[i].get());
      if (!b) continue;
      routines_.stopAll(b);
      removeFromLists(*b);
      // onDestroy pairs with awake: a behaviour that never woke gets neither.
      if (b->awoken_) guarded(*b, "onDestroy", [&] { b->onDestroy(); });
      routines_.stopAll(b);  // onDestroy may have started one
    }
  });
}

void World::freeTree(GameObject& root) {
  // Children go first; every handle to the subtree's objects and components reads null afterwards.
  auto children = root.transform().children();
  for (Transform* c : children) freeTree(c->gameObject());
  root.transform().children_.clear();
  const auto index = static_cast<size_t>(root.worldIndex_);
  if (!root.template_) --liveCount_;
  // Leaves a null slot, so the indices of other objects stay valid until processDestroys compacts
  // the table.
  objects_[index].reset();
}

void World::destroyComponentNow(Component& component) {
  GameObject& owner = component.gameObject();
  if (auto* b = dynamic_cast<Behaviour*>(&component)) {
    leave(*b);
    routines_.stopAll(b);
    if (b->awoken_) guarded(*b, "onDestroy", [&] { b->onDestroy(); });
    routines_.stopAll(b);
    removeFromLists(*b);
  }
  auto& list = owner.components_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &component; });
  if (it != list.end()) list.erase(it);
}

void World::destroyAllInScene(const Scene& scene) {
  // Roots are gathered as handles first, since the hooks of one may destroy another.
  std::vector<Ref<GameObject>> roots;
  forEachObject([&](GameObject& o) {
    if (o.scene_ == &scene && !o.transform().parent()) roots.emplace_back(&o);
  });
  for (auto& r : roots)
    if (GameObject* o = r.get()) destroyNow(*o);
}

// Unlike the scene version, this walks the table itself, so templates and unadmitted objects go
// too.
void World::destroyEverything() {
  std::vector<Ref<GameObject>> roots;
  for (auto& o : objects_)
    if (o && !o->transform().parent()) roots.emplace_back(o.get());
  for (auto& r : roots)
    if (GameObject* o = r.get()) destroyNow(*o);
  destroyQueue_.clear();
  timedQueue_.clear();
  pendingStart_.clear();
}

}  // namespace ink
