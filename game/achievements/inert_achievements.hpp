#pragma once
// A back-end for a service this build does not talk to: never connected, every read false or 0, every write dropped.
#include "game/achievements/i_achievements.hpp"

class InertAchievements : public IAchievements {
 public:
  void Initialize(const std::vector<AchievementIDMapping>&) override {}
  void SetAchievementUser(int) override {}
  bool GetAchievement(AchievementName) override { return false; }
  void SetAchievement(AchievementName) override {}
  void ClearAchievement(AchievementName) override {}
  void SetStat(StatName, int) override {}
  void SetStat(StatName, float) override {}
  void GetStat(StatName, std::optional<int>& value) override { value = 0; }
  void GetStat(StatName, std::optional<float>& value) override { value = 0.0f; }
  void IndicateProgress(AchievementName, uint32_t, uint32_t) override {}
  void StoreStats() override {}
  void ResetStats() override {}
  void ResetStatsAndAchievements() override {}
  bool IsConnected() override { return false; }
};
