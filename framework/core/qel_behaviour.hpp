#pragma once
// Base of every scene behaviour of the game: Init on creation, InitOnComplete before the first frame,
// OnEnabled/OnDisabled, and Dispose/OnDisposed exactly once when the behaviour goes away by code or by the engine.
#include "engine/core/game_object.hpp"

namespace ink {
class Rigidbody;
}

namespace QEL::Core {

class QELBehaviour : public ink::Behaviour {
 public:
  bool IsDisposed = false;
  // Set once the owning object has been, or is being, destroyed.
  bool IsDestroyed = false;

  // Runs OnDisposed once, then destroys the whole owning object (at the end of the frame).
  virtual void Dispose();
  virtual void Init() {}
  virtual void InitOnComplete() {}
  virtual void OnEnabled() {}
  virtual void OnDisabled() {}
  virtual void OnDisposed() {}

  // Cached accessors, fetched again when empty or destroyed.
  ink::Transform& node();
  ink::GameObject& sceneObject();
  // The rigid body on the same object, or null (most behaviours have none).
  ink::Rigidbody* rigidBody();

  // The engine's hooks feed the lifecycle above; subclasses use the lifecycle, not these.
  void awake() final { Init(); }
  void start() final { InitOnComplete(); }
  void onEnable() final { OnEnabled(); }
  void onDisable() final { OnDisabled(); }
  void onDestroy() final;

 private:
  ink::Ref<ink::Transform> node_;
  ink::Ref<ink::GameObject> sceneObject_;
  ink::Ref<ink::Rigidbody> rigidBody_;
};

}  // namespace QEL::Core
