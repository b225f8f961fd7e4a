/*
 * Connects a list of event triggers to the player's speed and jump. The private handlers pass each
 * event to the virtual Enter and Exit, so a subclass can extend both. This base does not subscribe
 * by itself: a subclass calls AddListeners from its own setup.
 */
#include "game/world/ink_water_volumes.hpp"

#include "game/flow/game_manager.hpp"
#include "game/player/player_controller.hpp"

PlayerController* InkWaterVolumes::Player() { return GameManager::Instance().Player.get(); }

void InkWaterVolumes::AddListeners() {
  for (const auto& trigger : m_EventTriggers) {
    if (!trigger) continue;
    trigger->OnEnter.Add(this, &InkWaterVolumes::HandleEventTriggerOnEnter);
    // Exits arrive only from triggers with m_OnExit set and m_IsSingleTrigger cleared, and neither
    // is the default; a single-use trigger disposes itself right after its enter.
    trigger->OnExit.Add(this, &InkWaterVolumes::HandleEventTriggerOnExit);
  }
}

void InkWaterVolumes::RemoveListeners() {
  for (const auto& trigger : m_EventTriggers) {
    if (!trigger) continue;
    trigger->OnEnter.Remove(this, &InkWaterVolumes::HandleEventTriggerOnEnter);
    trigger->OnExit.Remove(this, &InkWaterVolumes::HandleEventTriggerOnExit);
  }
}

void InkWaterVolumes::HandleEventTriggerOnEnter(EventTrigger& sender, const QEL::Core::EventArgs&) { Enter(sender); }
void InkWaterVolumes::HandleEventTriggerOnExit(EventTrigger& sender, const QEL::Core::EventArgs&) { Exit(sender); }

void InkWaterVolumes::Enter(EventTrigger&) {
  if (PlayerController* player = Player()) {
    player->SlowSpeed();
    player->LockJump();
  }
}

void InkWaterVolumes::Exit(EventTrigger&) {
  if (PlayerController* player = Player()) {
    player->ResetSpeed();
    player->UnlockJump();
  }
}

void InkWaterVolumes::OnDisposed() {
  // Unsubscribes first, so triggers that outlive this object no longer call it.
  RemoveListeners();
  QELBehaviour::OnDisposed();
}

void InkWaterChapterOneController::InitOnComplete() {
  InkWaterVolumes::InitOnComplete();
  AddListeners();
}
