#pragma once
// Values exchanged with the physics world: force modes, query options, hits and contacts.
#include <cstdint>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/layers.hpp"

namespace ink {

class Collider;
class Rigidbody;
class GameObject;
class Transform;
class CharacterController;
class Behaviour;

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Whether a query reports trigger colliders; UseGlobal follows PhysicsWorld::queriesHitTriggers (true by default).
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// The mask a query uses when none is given: every layer but "Ignore Raycast".
constexpr LayerMask kDefaultRaycastLayers{~(1u << layers::kIgnoreRaycast)};

// Collision flags of a character controller move.
enum CollisionFlags : uint8_t { kCollidedNone = 0, kCollidedSides = 1, kCollidedAbove = 2, kCollidedBelow = 4 };

// Freezes of a rigidbody's axes, combinable.
enum RigidbodyConstraints : uint8_t {
  kFreezeNone = 0,
  kFreezePositionX = 1,
  kFreezePositionY = 2,
  kFreezePositionZ = 4,
  kFreezeRotationX = 8,
  kFreezeRotationY = 16,
  kFreezeRotationZ = 32,
  kFreezePosition = 7,
  kFreezeRotation = 56,
  kFreezeAll = 63,
};

// A query hit. The pointers stay valid for the rest of the frame (destroys are deferred to its end).
struct RaycastHit {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // the body the collider belongs to, if any
  GameObject* gameObject() const;
  Transform* transform() const;
};

// What a collision callback receives about the other side.
struct Collision {
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};  // points from the other side towards the receiver
  glm::vec3 relativeVelocity{0.0f};
  GameObject& gameObject() const;
  const std::string& tag() const;
};

// A solid collider a character controller touched while moving.
struct ControllerColliderHit {
  CharacterController* controller = nullptr;
  Collider* collider = nullptr;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  glm::vec3 moveDirection{0.0f};
  float moveLength = 0.0f;
  GameObject& gameObject() const;
};

// One fixed step's count of one particle system's particles in a trigger that reports particles.
struct ParticleTriggerReport {
  Collider* trigger = nullptr;
  Behaviour* particleSystem = nullptr;  // the particle system component
  int inside = 0;   // live particles inside now
  int entered = 0;  // inside now but not at the step before (emitted inside counts as entering)
  int exited = 0;   // inside at the step before but not now (gone out, or expired)
};

}  // namespace ink
