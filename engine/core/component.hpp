#pragma once
// Components attach behaviour and data to a game object; Behaviour adds the enabled flag and the lifecycle hooks.
#include <cstdint>
#include <type_traits>
#include <string_view>
#include <vector>

#include "engine/core/object.hpp"

namespace ink {

class GameObject;
class Transform;
class ComponentType;
class Routine;
struct RoutineHandle;

class Component : public Object {
 public:
  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  const std::string& tag() const;
  bool compareTag(std::string_view tag) const;

  template <class T>
  T* getComponent() const;
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* getComponentInParent() const;

  // The registered type of this component (name and configurable fields).
  const ComponentType& type() const { return *type_; }
  void setName(std::string name) override;

  // False while the component waits for its deferred destroy, and after.
  bool isDestroyRequested() const { return destroyRequested_; }

 private:
  friend class GameObject;
  friend class World;
  GameObject* gameObject_ = nullptr;
  const ComponentType* type_ = nullptr;
  bool destroyRequested_ = false;
};

// Which per-frame hooks a behaviour type overrides; behaviours without a hook are never called for it.
enum CallbackBits : uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };

class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled, on an object that is active in the hierarchy, and awake.
  bool isActiveAndEnabled() const { return live_; }

  // Lifecycle hooks, called by the engine in the usual order: awake on creation (or first activation), onEnable,
  // start before the first frame, the per-frame hooks, onDisable, onDestroy.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void fixedUpdate() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

  // Routines run on this behaviour and stop when it is destroyed or its object is deactivated.
  RoutineHandle startRoutine(Routine routine);
  void stopRoutine(RoutineHandle handle);
  void stopAllRoutines();

  bool hasAwoken() const { return awoken_; }
  bool hasStarted() const { return started_; }

 private:
  friend class World;
  friend class GameObject;
  friend class RoutineScheduler;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;           // onEnable ran and onDisable has not
  bool startPending_ = false;
  uint8_t callbacks_ = 0;       // CallbackBits this type overrides
  int32_t slot_[3] = {-1, -1, -1};  // index in the world's fixed/update/late lists
  uint32_t routines_ = 0;       // live routines owned by this behaviour
};

// Which per-frame hooks T overrides, detected at compile time from the member pointers' class.
template <class T>
constexpr uint8_t callbackBitsOf() {
  uint8_t bits = 0;
  if constexpr (std::is_base_of_v<Behaviour, T>) {
    if constexpr (!std::is_same_v<decltype(&T::fixedUpdate), void (Behaviour::*)()>) bits |= kFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::update), void (Behaviour::*)()>) bits |= kUpdate;
    if constexpr (!std::is_same_v<decltype(&T::lateUpdate), void (Behaviour::*)()>) bits |= kLateUpdate;
  }
  return bits;
}

}  // namespace ink
