// The player's physics step: input to speed, the move itself, the surface underfoot and the running field of view.
#include <optional>
#include <string>

#include "engine/app/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/layers.hpp"
#include "engine/math/mathf.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tweens.hpp"
#include "framework/controls/player_input.hpp"
#include "game/flow/game_manager.hpp"
#include "game/player/game_camera.hpp"
#include "game/player/player_controller.hpp"

using QEL::Controls::PlayerInput;

namespace {
constexpr float kFovTweenSeconds = 0.5f;
constexpr float kSurfaceRayLength = 6.0f;

// Casts start inside the player's capsule: they look at every layer but the player's.
ink::LayerMask withoutPlayer(ink::LayerMask mask) {
  const int player = ink::layers::nameToLayer("Player");
  // A negative index would make the shift undefined, so the mask is then left whole; index 8, for
  // example, clears the bit worth 256.
  if (player >= 0) mask.value &= ~(1u << player);
  return mask;
}

// No hit, or a tag not listed here, counts as plain wood, so the footsteps get a type in every
// case.
FootstepTypes surfaceOf(const std::optional<ink::RaycastHit>& hit) {
  if (!hit || !hit->collider) return FootstepTypes::WOOD;
  const std::string& tag = hit->collider->gameObject().tag();
  if (tag == "Ink") return FootstepTypes::INK;
  if (tag == "Stairs") return FootstepTypes::WOOD_STAIRS;
  if (tag == "DeepInk") return FootstepTypes::INK_DEEP;
  return FootstepTypes::WOOD;
}

void tweenFieldOfView(ink::Camera& camera, float target) {
  // The older tween goes first, or two of them would write the same field of view. The new one
  // holds the camera by reference, so the camera has to outlive it.
  ink::tween::killTarget(camera);
  ink::tween::to<float>(
      camera, [&camera] { return camera.fieldOfView; }, [&camera](float v) { camera.fieldOfView = v; }, target,
      kFovTweenSeconds);
}
}  // namespace

void PlayerController::fixedUpdate() {
  if (GameManager::Instance().isPaused()) return;
  // Input comes before the move because Move reads the m_Input and m_IsRunning set here. A move
  // lock skips all of Move, gravity and field of view included, while the cursor lock is still
  // updated.
  const float speed = ReadInput();
  if (!m_IsMoveLocked) Move(speed);
  m_PlayerLook.UpdateCursorLock();
}

float PlayerController::ReadInput() {
  // m_Input keeps its old value while locked; the zero speed is what cancels the horizontal
  // motion.
  if (m_IsLocked) return 0.0f;
  const float x = PlayerInput::MoveX();
  const float y = PlayerInput::MoveY();
  // Standing still returns the walking speed, not zero: the zero m_Input stops the player, and a
  // slide off a plank still has a speed to work with.
  float speed = m_MoveSpeed;
  if (x == 0.0f && y == 0.0f) {
    m_IsRunning = false;
  } else {
    m_IsRunning = m_CanRunning;
    speed = m_IsRunning ? m_RunSpeed : m_MoveSpeed;
  }
  // Slowness is applied last and so wins over running; clearing the flag also takes the view back
  // to the base width.
  if (m_IsSlowed) {
    speed = m_SlowedMoveSpeed;
    m_IsRunning = false;
  }
  m_Input = {x, y};
  // Only input longer than 1 is cut: (1, 1) becomes about (0.71, 0.71), so diagonals are no
  // faster, while (0.5, 0) stays as it is.
  if (glm::length(m_Input) > 1.0f) m_Input = glm::normalize(m_Input);
  return speed;
}

glm::vec3 PlayerController::DesiredDirection() {
  ink::Transform& body = node();
  glm::vec3 direction = body.forward() * m_Input.y + body.right() * m_Input.x;
  const ink::CharacterController* controller = m_CharacterController.get();
  if (!controller) return direction;
  auto hit = ink::PhysicsWorld::current().sphereCast(body.position(), controller->radius(), {0.0f, -1.0f, 0.0f},
                                                     controller->height() * 0.5f,
                                                     withoutPlayer(ink::LayerMask::everything()),
                                                     ink::QueryTriggerInteraction::Ignore);
  if (!hit || !hit->collider) return direction;
  // Planks are not for standing on: the player slides off them, away from the contact.
  if (hit->collider->gameObject().layer() == ink::layers::nameToLayer("StaticPlank")) {
    const glm::vec3 away = body.position() - hit->point;
    // This replaces the input direction, so the slide happens without any key held. A contact
    // exactly at the body's position gives no direction, and the input is used instead.
    return glm::length(away) > 0.0f ? glm::normalize(away) : direction;
  }
  const glm::vec3 along = ink::math::projectOnPlane(direction, hit->normal);
  // Over ground the result has length 1 even for half input; with no hit the input's own length
  // remains. A zero vector is passed through, since normalizing it would divide by zero.
  return glm::length(along) > 0.0f ? glm::normalize(along) : along;
}

void PlayerController::Move(float speed) {
  ink::CharacterController* controller = m_CharacterController.get();
  if (!controller) return;
  const float dt = ink::Engine::current().time().deltaTime();
  const glm::vec3 direction = DesiredDirection();
  // Only the horizontal part of the direction is used: straight up a 60 degree slope it is 0.5,
  // which halves the horizontal speed.
  m_MoveDir.x = direction.x * speed;
  m_MoveDir.z = direction.z * speed;
  if (controller->isGrounded()) {
    // The vertical speed is set, not added to, so speed gathered in a fall ends on the ground and
    // a steady push down keeps the contact.
    m_MoveDir.y = -m_StickToGroundForce;
    if (m_JumpInput) {
      m_MoveDir.y = m_JumpSpeed;
      m_JumpInput = false;
      m_IsJumping = true;
    }
  } else if (m_EnableGravity) {
    // Gravity adds to the speed kept from the last step: -10 with a multiplier of 2 and a step of
    // 0.02 s adds -0.4. With gravity off the vertical speed stays as it was.
    m_MoveDir += ink::PhysicsWorld::current().gravity() * m_GravityMultiplier * dt;
  }
  m_CollisionFlags = controller->move(m_MoveDir * dt);
  if (controller->isGrounded()) UpdateSurface(speed);
  UpdateFieldOfView();
}

void PlayerController::UpdateSurface(float speed) {
  // Move has already checked the controller, so it is used here without a test.
  ink::CharacterController& controller = *m_CharacterController.get();
  const float magnitude = glm::length(controller.velocity());
  auto hit = ink::PhysicsWorld::current().raycast(node().position(), {0.0f, -1.0f, 0.0f}, kSurfaceRayLength,
                                                  withoutPlayer(ink::kDefaultRaycastLayers),
                                                  ink::QueryTriggerInteraction::Ignore);
  m_PlayerFootsteps.SetFootstepType(surfaceOf(hit));
  m_PlayerFootsteps.ProgressStepCycle(magnitude, speed);
  m_HeadBob.UpdateCameraPosition(magnitude, speed);
}

void PlayerController::UpdateFieldOfView() {
  GameCamera* rig = GameManager::Instance().GameCamera.get();
  if (!rig) return;
  const float magnitude = m_CharacterController ? glm::length(m_CharacterController->velocity()) : 0.0f;
  float target = m_BaseFOV;
  if (m_IsRunning && magnitude > 0.01f) {
    target = m_RunFOV;
    if (ink::Camera* camera = rig->Camera()) tweenFieldOfView(*camera, target);
  } else if (ink::Camera* camera = rig->Camera(); camera && camera->fieldOfView != m_BaseFOV) {
    tweenFieldOfView(*camera, target);
  }
  if (ink::Camera* weapon = rig->WeaponCamera()) tweenFieldOfView(*weapon, target);
}
