/*
 * Counts steps; with an unlock value of 3, the third step and each later one request the award
 * until Reset().
 */
#include "game/achievements/in_game_achievement_tracker.hpp"

#include "game/achievements/achievements_controller.hpp"

void InGameAchievementTracker::IncrementValue() {
  ++_CurrentValue;
  if (_CurrentValue >= _UnlockValue) AchievementsController::SetAchievement(_Achievement);
}
