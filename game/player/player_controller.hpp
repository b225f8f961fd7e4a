/*
 * Declares a player steered mainly through flags. Scripts set them with small inline calls and the
 * update code reads them later, so a call changes nothing until the next update. Look, bob, sway,
 * footsteps and interaction are held by value and configured through reflect together with the
 * player. Scene objects are held through references that may be empty, so the getters for them can
 * return null.
 */
#pragma once
// The first-person player: a capsule that walks, runs when a script allows it, jumps, falls under amplified gravity
// and sticks to the ground; it drives its look, head bob, camera sway and footsteps, and registers itself on the hub.
// Chapter scripts steer it through the lock operations.
#include <cstdint>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "framework/core/qel_behaviour.hpp"
#include "game/player/camera_movements.hpp"
#include "game/player/character_footsteps.hpp"
#include "game/player/character_look.hpp"
#include "game/player/first_person_head_bob.hpp"
#include "game/world/interactable_input_controller.hpp"

namespace ink {
// Naming these is enough here, since the header uses them only in references and Ref handles; code
// that calls into them must include the full type.
class CharacterController;
class GameObject;
}  // namespace ink

class PlayerController : public QEL::Core::QELBehaviour {
 public:
  // Set by the weapon when equipped; chapter scripts destroy it to take the weapon away.
  ink::Ref<ink::GameObject> WeaponObject;

  bool isLocked() const { return m_IsLocked; }
  bool isSlowed() const { return m_IsSlowed; }
  bool isMoveLocked() const { return m_IsMoveLocked; }
  bool canJump() const { return m_CanJump; }
  bool canCameraSway() const { return m_CanCameraSway; }
  bool canRunning() const { return m_CanRunning; }
  bool canRun() const { return m_CanRun; }
  bool useGravity() const { return m_EnableGravity; }
  bool isRunning() const { return m_IsRunning; }
  bool isJumping() const { return m_IsJumping; }
  // Null when the scene doesn't fill the field, so check before use. The same holds for the two
  // getters below.
  ink::Transform* HeadContainer() const { return m_HeadContainer.get(); }
  ink::Transform* CameraParent() const { return m_CameraContainer.get(); }
  ink::Transform* WeaponParent() const { return m_WeaponParent.get(); }
  float MoveSpeed() const { return m_MoveSpeed; }
  const glm::vec3& MoveDirection() const { return m_MoveDir; }

  // These five hand out the player's own parts, not copies: changes act on the player at once, and
  // the reference must not outlive it.
  CharacterLook& Look() { return m_PlayerLook; }
  FirstPersonHeadBob& HeadBob() { return m_HeadBob; }
  CameraMovements& CameraMovement() { return m_CameraMovement; }
  CharacterFootsteps& Footsteps() { return m_PlayerFootsteps; }
  InteractableInputController& Interaction() { return m_Interaction; }

  // Stops mouse look and new jump presses, and sway too unless CameraSwaySetActive allows it. It
  // is a plain flag, not a count: one Unlock undoes any number of Lock calls.
  void Lock() { m_IsLocked = true; }
  void Unlock() { m_IsLocked = false; }
  // Independent of Lock: the view can still turn, but UpdateGrounding takes no new jump press.
  void LockMovement() { m_IsMoveLocked = true; }
  void UnlockMovement() { m_IsMoveLocked = false; }
  void SlowSpeed() { m_IsSlowed = true; }
  void ResetSpeed() { m_IsSlowed = false; }
  void LockJump() { m_CanJump = false; }
  // Can't grant a jump the configuration forbids, because UpdateGrounding tests m_EnableJump as
  // well.
  void UnlockJump() { m_CanJump = true; }
  void LockRun() { m_CanRun = false; }
  // Works on m_CanRunning, while LockRun clears m_CanRun. AlwaysRunning therefore doesn't undo
  // LockRun.
  void StopRunning() { m_CanRunning = false; }
  void AlwaysRunning() { m_CanRunning = true; }
  // Overwrites the configured speed, so a caller that wants it back must read MoveSpeed first.
  void SetMoveSpeed(float newSpeed) { m_MoveSpeed = newSpeed; }
  // Matters only while the player is locked; an unlocked player sways either way.
  void CameraSwaySetActive(bool active) { m_CanCameraSway = active; }
  // A held weapon takes the attack input; the interact input still uses interactables.
  void EquipWeapon() { m_Interaction.HasWeapon = true; }
  void UnEquipWeapon() { m_Interaction.HasWeapon = false; }
  void DisableInteraction() { m_Interaction.SetActive(false); }
  void EnableInteraction() { m_Interaction.SetActive(true); }
  // Cut-scene framing: yaw held within `x` degrees either side, pitch within `y`.
  void LockRotation(float x, float y);
  void UnlockRotation();
  // Turns the body alone; the form below sets the camera's rotation too.
  void LookRotation(const glm::quat& playerRotation) { m_PlayerLook.ForceRotation(playerRotation); }
  void LookRotation(const glm::quat& playerRotation, const glm::quat& cameraRotation);
  // Init replaces this with ten times the settings' sensitivity when the hub has settings, for
  // example 0.5 becomes 5, so a value set before Init is lost.
  void SetSensitivity(float value) { m_PlayerLook.SetSensitivity(value); }

  void Init() override;
  void OnDisposed() override;
  void update() override;
  void fixedUpdate() override;

  // The strings are the keys for configured values: a member may be renamed, but changing its
  // string cuts it off from existing data. Running state such as m_IsLocked is left out and starts
  // from its initialiser or from Init.
  template <class F>
  static void reflect(F& f) {
    f.field("m_HeadContainer", &PlayerController::m_HeadContainer);
    f.field("m_HandContainer", &PlayerController::m_HandContainer);
    f.field("m_WeaponParent", &PlayerController::m_WeaponParent);
    f.field("m_CameraContainer", &PlayerController::m_CameraContainer);
    f.field("m_SlowedMoveSpeed", &PlayerController::m_SlowedMoveSpeed);
    f.field("m_MoveSpeed", &PlayerController::m_MoveSpeed);
    f.field("m_RunSpeed", &PlayerController::m_RunSpeed);
    f.field("m_EnableRun", &PlayerController::m_EnableRun);
    f.field("m_BaseFOV", &PlayerController::m_BaseFOV);
    f.field("m_RunFOV", &PlayerController::m_RunFOV);
    f.field("m_EnableJump", &PlayerController::m_EnableJump);
    f.field("m_JumpSpeed", &PlayerController::m_JumpSpeed);
    f.field("m_JumpClips", &PlayerController::m_JumpClips);
    f.field("m_EnableGravity", &PlayerController::m_EnableGravity);
    f.field("m_StickToGroundForce", &PlayerController::m_StickToGroundForce);
    f.field("m_GravityMultiplier", &PlayerController::m_GravityMultiplier);
    f.field("m_PlayerLook", &PlayerController::m_PlayerLook);
    f.field("m_CameraMovement", &PlayerController::m_CameraMovement);
    f.field("m_PlayerFootsteps", &PlayerController::m_PlayerFootsteps);
    f.field("m_HeadBob", &PlayerController::m_HeadBob);
    f.field("m_Interaction", &PlayerController::m_Interaction);
    f.field("WeaponObject", &PlayerController::WeaponObject);
  }

 private:
  // Only reads the controller; what it learns goes into the jump, fall and contact fields below.
  void UpdateGrounding(const ink::CharacterController& controller);
  float ReadInput();
  glm::vec3 DesiredDirection();
  void Move(float speed);
  void UpdateSurface(float speed);
  void UpdateFieldOfView();
  void BuildFootstepTable();

  ink::Ref<ink::Transform> m_HeadContainer;
  ink::Ref<ink::Transform> m_HandContainer;
  ink::Ref<ink::Transform> m_WeaponParent;
  ink::Ref<ink::Transform> m_CameraContainer;
  float m_SlowedMoveSpeed = 5.0f;
  float m_MoveSpeed = 8.0f;
  float m_RunSpeed = 12.0f;
  bool m_EnableRun = true;
  float m_BaseFOV = 64.0f;
  float m_RunFOV = 68.0f;
  bool m_EnableJump = true;
  float m_JumpSpeed = 10.0f;
  std::vector<ink::AssetPtr<ink::AudioClip>> m_JumpClips;
  bool m_EnableGravity = true;
  float m_StickToGroundForce = 10.0f;
  float m_GravityMultiplier = 3.0f;
  // These parts are not components, so the player must drive them. A part added here needs its own
  // setup in Init and a Dispose call in OnDisposed.
  CharacterLook m_PlayerLook;
  CameraMovements m_CameraMovement;
  CharacterFootsteps m_PlayerFootsteps;
  FirstPersonHeadBob m_HeadBob;
  InteractableInputController m_Interaction;

  // Init sets this to true, so the player starts out locked despite the value here.
  bool m_IsLocked = false;
  bool m_IsSlowed = false;
  bool m_IsMoveLocked = false;
  // Replaced in Init by m_EnableJump, as the two run flags below are by m_EnableRun.
  bool m_CanJump = true;
  bool m_CanCameraSway = false;
  bool m_CanRunning = true;
  bool m_CanRun = true;

  ink::Ref<ink::CharacterController> m_CharacterController;
  uint8_t m_CollisionFlags = 0;
  glm::vec2 m_Input{0.0f};
  // The y part is the vertical speed carried between updates; UpdateGrounding clears it on landing
  // and on stepping off an edge.
  glm::vec3 m_MoveDir{0.0f};
  bool m_IsRunning = false;
  // Starts true so that a player placed on the ground doesn't get a landing dip on the first
  // frame.
  bool m_PreviouslyGrounded = true;
  bool m_JumpInput = false;
  // Tells a jump from a step off an edge; landing clears it.
  bool m_IsJumping = false;
};
