/*
 * Reads a stat through the static entry point, changes it in memory and writes it back on each
 * save.
 */
#include "game/achievements/stat_achievement.hpp"

#include "game/achievements/achievements_controller.hpp"

StatAchievement::StatAchievement(StatName key) : StatKey(key) { AchievementsController::GetStat(key, CurrentValue); }

void StatAchievement::IncrementStat() { IncrementStatByValue(1); }

void StatAchievement::IncrementStatByValue(int value) {
  // Without a value the amount is not added: a step of 5 saves 0, and the next step of 5 saves 5.
  if (CurrentValue) *CurrentValue += value;
  SaveStat();
}

void StatAchievement::SaveStat() {
  if (!CurrentValue) CurrentValue = 0;
  AchievementsController::SetStat(StatKey, *CurrentValue);
}

std::shared_ptr<StatAchievement> FindStat(const StatAchievementList& stats, StatName name) {
  for (const auto& stat : stats)
    if (stat && stat->StatKey == name) return stat;
  return nullptr;
}
