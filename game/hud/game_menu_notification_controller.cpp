/*
 * Carries a panel from its boxed delay to its exit: the end of the entrance starts a routine that
 * waits out m_Delay and then calls Kill, and the end of the exit unlocks the pause input before
 * the base class finishes.
 */
#include "game/hud/game_menu_notification_controller.hpp"

#include "framework/core/asset_manager.hpp"
#include "game/flow/game_manager.hpp"
#include "game/hud/boxed_float.hpp"

void GameMenuNotificationController::InitController(std::shared_ptr<QEL::Core::QELAbstractDisposable> data) {
  AbstractGameMenuController::InitController(data);
  auto delay = DataAs<BoxedFloat>(data);
  if (!delay) throw QEL::Core::InvalidCastError("The notification panel needs its delay in seconds, not none");
  m_Delay = delay->Value;
}

void GameMenuNotificationController::PlayInComplete() { startRoutine(KillAfterDelay()); }

ink::Routine GameMenuNotificationController::KillAfterDelay() {
  co_await ink::wait::seconds(m_Delay);
  Kill();
}

void GameMenuNotificationController::PlayOutComplete() {
  GameManager::Instance().UnlockPause();
  AbstractGameMenuController::PlayOutComplete();
}
