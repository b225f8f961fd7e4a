/*
 * Joins disposal by code and destruction by the engine; two flags keep either from repeating the
 * other.
 */
#include "framework/core/qel_behaviour.hpp"

#include "engine/physics/rigidbody.hpp"

namespace QEL::Core {

void QELBehaviour::Dispose() {
  if (IsDisposed) return;
  OnDisposed();
  IsDisposed = true;
  if (IsDestroyed) return;
  // Set before the destroy call, so the onDestroy that follows returns at once.
  IsDestroyed = true;
  ink::destroy(gameObject());
}

void QELBehaviour::onDestroy() {
  if (IsDestroyed) return;
  IsDestroyed = true;
  // IsDestroyed is already set, so this cleans up without calling destroy again.
  Dispose();
}

ink::Transform& QELBehaviour::node() {
  if (!node_) node_ = ink::Ref<ink::Transform>(transform());
  return *node_;
}

ink::Rigidbody* QELBehaviour::rigidBody() {
  if (!rigidBody_) rigidBody_ = ink::Ref<ink::Rigidbody>(getComponent<ink::Rigidbody>());
  return rigidBody_.get();
}

ink::GameObject& QELBehaviour::sceneObject() {
  if (!sceneObject_) sceneObject_ = ink::Ref<ink::GameObject>(gameObject());
  return *sceneObject_;
}

}  // namespace QEL::Core
