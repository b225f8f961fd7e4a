/*
 * Abstract set of award and stat calls, so that a caller can hold one pointer type whichever
 * service lies behind it.
 */
#pragma once
// What the achievement manager needs of an outside achievement service.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/achievements/achievement.hpp"

class IAchievements {
 public:
  // Virtual because AchievementsController destroys its back-end through a unique_ptr to this
  // type.
  virtual ~IAchievements() = default;

  virtual void Initialize(const std::vector<AchievementIDMapping>& mapping) = 0;
  virtual void SetAchievementUser(int userID) = 0;
  virtual bool GetAchievement(AchievementName name) = 0;
  virtual void SetAchievement(AchievementName name) = 0;
  virtual void ClearAchievement(AchievementName name) = 0;
  // The argument type picks the overload: 1 takes int, 1.0f takes float, and a double such as 1.0
  // is ambiguous and does not compile.
  virtual void SetStat(StatName name, int value) = 0;
  virtual void SetStat(StatName name, float value) = 0;
  virtual void GetStat(StatName name, std::optional<int>& value) = 0;
  virtual void GetStat(StatName name, std::optional<float>& value) = 0;
  virtual void IndicateProgress(AchievementName name, uint32_t current, uint32_t max) = 0;
  virtual void StoreStats() = 0;
  virtual void ResetStats() = 0;
  virtual void ResetStatsAndAchievements() = 0;
  // The service can be used now.
  virtual bool IsConnected() = 0;
};
