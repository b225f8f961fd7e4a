/*
 * Reaches the owning object, transform or tag through the collider of a hit or contact. Only
 * RaycastHit allows a null collider; the others dereference it, so it must be set first.
 */
#include "engine/physics/physics_types.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/collider.hpp"

namespace ink {

GameObject* RaycastHit::gameObject() const { return collider ? &collider->gameObject() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }
GameObject& Collision::gameObject() const { return collider->gameObject(); }
const std::string& Collision::tag() const { return collider->tag(); }
GameObject& ControllerColliderHit::gameObject() const { return collider->gameObject(); }

}  // namespace ink
