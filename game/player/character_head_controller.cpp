/*
 * Aims the head at the player's node plus an offset, applies a further rotation, then removes
 * roll. Nothing turns until InitOnComplete has found a player.
 */
#include "game/player/character_head_controller.hpp"

#include "engine/math/mathf.hpp"
#include "game/flow/game_manager.hpp"
#include "game/player/player_controller.hpp"

void CharacterHeadController::InitOnComplete() {
  if (PlayerController* player = GameManager::Instance().Player.get())
    m_Target = ink::Ref<ink::Transform>(&player->node());
}

void CharacterHeadController::lateUpdate() {
  ink::Transform* head = m_Head.get();
  ink::Transform* target = m_Target.get();
  if (!head || !target || !m_CanLook) return;
  head->lookAt(target->position() + m_TargetOffset);
  head->setRotation(head->rotation() * ink::quat::euler(m_RotationOffset));
  glm::vec3 euler = head->localEulerAngles();
  // Cleared last, so roll from the aim and from the rotation offset both go.
  euler.z = 0.0f;
  head->setLocalEulerAngles(euler);
}

void CharacterHeadController::OnDisposed() {
  m_Head.reset();
  m_Target.reset();
}
