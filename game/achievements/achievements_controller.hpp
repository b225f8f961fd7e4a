#pragma once
// The static achievements entry point. On this platform it is inert: it answers that nothing can be used, holds
// empty lists unless Initialize() is called, and the stat objects read and write through it without effect.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.hpp"
#include "framework/core/qel_behaviour.hpp"
#include "game/achievements/i_achievements.hpp"
#include "game/achievements/stat_requirements.hpp"

class AchievementMapper;

class AchievementsController : public QEL::Core::QELBehaviour {
 public:
  template <class F>
  static void reflect(F&) {}

  // Mappers found on this object and its children when it wakes.
  std::vector<ink::Ref<AchievementMapper>> achievementMappers;

  // A Steam back-end with an empty mapping, and empty lists.
  static void Initialize();

  static bool CanUseAchievements() { return false; }
  static bool GetAchievement(AchievementName) { return false; }
  static void SetAchievement(AchievementName) {}
  static void ClearAchievement(AchievementName) {}
  static void SetStat(StatName name, int value);
  static void SetStat(StatName, float) {}
  static void GetStat(StatName, std::optional<int>& value) { value.reset(); }
  static void GetStat(StatName, std::optional<float>& value) { value.reset(); }
  static void IndicateProgress(AchievementName, uint32_t, uint32_t) {}
  static void StoreStats() {}
  static void ResetStats() {}
  static void ResetStatsAndAchievements() {}
  static void IncrementStatAchievement(StatName) {}
  static void IncrementStatByValue(StatName, int) {}
  static void SaveStatAchievement(StatName) {}
  static void SetAchievementUser(int userID);
  static void CheckAchievementsAgainstStatRequirements(StatName stat);

  static const std::map<AchievementName, std::string>& AchievementNames() { return State()._AchievementNames; }
  static const StatAchievementList& Stats() { return State()._StatAchievements; }
  static const AchievementList& Achievements() { return State().Achievements; }

  void Init() override;
  void OnDisposed() override;

 private:
  struct StaticState {
    std::unique_ptr<IAchievements> _CurrentAchievementsController;
    AchievementList Achievements;
    std::map<AchievementName, std::string> _AchievementNames;
    StatAchievementList _StatAchievements;
  };
  static StaticState& State();
};
