/*
 * Sets the player up, hands rotation limits to the look, and runs the per-frame work: sway, look,
 * grounding, then interaction. Grounding compares this frame's ground contact with the last one's
 * to tell a landing from a step off an edge, and remembers a jump press in m_JumpInput. Init
 * publishes the player on the hub, and OnDisposed takes it off again and disposes the parts one by
 * one.
 */
#include "game/player/player_controller.hpp"

#include "engine/physics/character_controller.hpp"
#include "framework/controls/player_input.hpp"
#include "game/flow/game_manager.hpp"

using QEL::Controls::PlayerInput;

namespace {
struct SurfaceFolder {
  FootstepTypes type;
  const char* folder;
};
// One row makes one entry in the footstep table; a surface without a row gets no clips from here.
constexpr SurfaceFolder kSurfaceFolders[] = {
    {FootstepTypes::WOOD, "Audio/SFX/Footsteps/Player/Wood"},
    {FootstepTypes::WOOD_STAIRS, "Audio/SFX/Footsteps/Player/WoodStairs"},
    {FootstepTypes::INK, "Audio/SFX/Footsteps/Player/Ink"},
    {FootstepTypes::INK_STAIRS, "Audio/SFX/Footsteps/Player/InkStairs"},
    {FootstepTypes::INK_DEEP, "Audio/SFX/Footsteps/Player/InkDeep"},
};
}  // namespace

void PlayerController::Init() {
  m_PlayerLook.UpdateCursorLock();
  GameManager& hub = GameManager::Instance();
  hub.Player = ink::Ref<PlayerController>(this);
  m_IsLocked = true;  // the chapter script frees the player after its opening
  m_CharacterController = ink::Ref<ink::CharacterController>(getComponent<ink::CharacterController>());
  // The enable flags are the configured settings; the can flags start from them and are then
  // changed by scripts.
  m_CanJump = m_EnableJump;
  m_CanRun = m_CanRunning = m_EnableRun;
  BuildFootstepTable();

  ink::Transform& body = node();
  if (ink::Transform* head = m_HeadContainer.get()) {
    // The bob takes its interval from the footsteps, so the two share one step length.
    m_HeadBob.Init(*head, m_PlayerFootsteps.StepInterval());
    if (ink::Transform* camera = m_CameraContainer.get()) m_CameraMovement.Init(*head, *camera);
    m_PlayerLook.Init(body, *head);
  } else {
    m_PlayerLook.Init(body);
  }
  // Without settings on the hub the look keeps the sensitivity it already has.
  if (hub.PlayerSettings) SetSensitivity(hub.PlayerSettings->Sensitivity * 10.0f);
  m_Interaction.Init();
}

void PlayerController::BuildFootstepTable() {
  GameManager& hub = GameManager::Instance();
  CharacterFootsteps::Table table;
  for (const SurfaceFolder& surface : kSurfaceFolders)
    table.push_back(FootstepsDataVO::Create(surface.type, hub.GetAudioClips(surface.folder)));
  m_PlayerFootsteps.Init(std::move(table), false);
}

void PlayerController::OnDisposed() {
  GameManager& hub = GameManager::Instance();
  // A newer player may have taken the hub entry, which must then stay.
  if (hub.Player.get() == this) hub.Player.reset();
  m_PlayerFootsteps.Dispose();
  m_HeadBob.Dispose();
  m_CameraMovement.Dispose();
  m_PlayerLook.Dispose();
  m_Interaction.Dispose();
  WeaponObject.reset();
  m_CharacterController.reset();
}

void PlayerController::LockRotation(float x, float y) {
  m_PlayerLook.HorizontalClampSetActive(true);
  m_PlayerLook.SetHorizontalClamp(x);
  m_PlayerLook.SetVerticalClamp(y);
}

void PlayerController::UnlockRotation() {
  m_PlayerLook.HorizontalClampSetActive(false);
  m_PlayerLook.ResetVerticalClamp();
}

void PlayerController::LookRotation(const glm::quat& playerRotation, const glm::quat& cameraRotation) {
  m_PlayerLook.ForceRotation(playerRotation);
  m_PlayerLook.ForceCameraRotation(cameraRotation);
}

void PlayerController::update() {
  // Nothing below runs while paused, so the ground contact remembered from before the pause is
  // still there afterwards.
  if (GameManager::Instance().isPaused()) return;
  ink::Transform* head = m_HeadContainer.get();
  if (head && (!m_IsLocked || m_CanCameraSway)) m_CameraMovement.Sway(*head);
  if (!m_IsLocked) m_PlayerLook.Rotation(node(), {head, m_HandContainer.get()});
  if (ink::CharacterController* controller = m_CharacterController.get()) UpdateGrounding(*controller);
  // Comes after the look, so the ray starts from this frame's head pose. Locking the player
  // doesn't stop it; DisableInteraction does.
  if (head && m_Interaction.isActive()) m_Interaction.UpdateInteraction(head->position(), head->forward());
}

void PlayerController::UpdateGrounding(const ink::CharacterController& controller) {
  const bool grounded = controller.isGrounded();
  if (grounded) {
    // Once a press is stored the input isn't read again, so a later frame without a press can't
    // wipe it.
    if (!m_JumpInput && m_EnableJump && m_CanJump && !m_IsLocked && !m_IsMoveLocked) m_JumpInput = PlayerInput::Jump();
    if (!m_PreviouslyGrounded) {
      startRoutine(m_HeadBob.DoJumpBob());
      m_MoveDir.y = 0.0f;
      m_IsJumping = false;
    }
  }
  // Walking off an edge starts the fall from rest, not from the push that held the player to the ground.
  if (!grounded && !m_IsJumping && m_PreviouslyGrounded) m_MoveDir.y = 0.0f;
  // Stored last, because both tests above need the previous frame's value. A jump passes the edge
  // test untouched thanks to m_IsJumping, and so keeps its upward speed.
  m_PreviouslyGrounded = grounded;
}
