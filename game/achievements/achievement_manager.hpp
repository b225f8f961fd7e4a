#pragma once
// The one place gameplay awards achievements: the catalogue, the stats of progress achievements and the back-end
// of the outside service. Usable only while the back-end is connected; asked on every call, so a sign-in that
// starts or ends during play counts from the next call. Awards made while it is unusable are dropped, not kept.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/qel_abstract_disposable.hpp"
#include "game/achievements/i_achievements.hpp"
#include "game/achievements/stat_requirements.hpp"

class AchievementManager : public QEL::Core::QELAbstractDisposable {
 public:
  // Creates the live back-end, hands it the trophy numbers, builds the stats and the catalogue.
  void Init();
  // As Init, over another back-end (one that is not connected drops every award).
  void Init(std::unique_ptr<IAchievements> backEnd);

  bool CanUseAchievements() const;
  void SetAchievement(AchievementName name);
  bool GetAchievement(AchievementName name);
  void ClearAchievement(AchievementName name);
  void GetStat(StatName name, std::optional<int>& value);
  void GetStat(StatName name, std::optional<float>& value);
  void SetStat(StatName name, int value);
  void SetStat(StatName name, float value);
  void IncrementStatAchievement(StatName name);
  void IncrementStatByValue(StatName name, int value);
  void SaveStatAchievement(StatName name);
  void CheckAchievementsAgainstStatRequirements(StatName stat);
  void IndicateProgress(AchievementName name, uint32_t current, uint32_t max);
  void StoreStats();
  void ResetStats();
  void ResetStatsAndAchievements();
  void SetAchievementUser(int id);
  std::shared_ptr<StatAchievement> GetStatAchievementByStatName(StatName name) const;

  // Trophy numbers of the game's entry on the trophy service, one per achievement, in enumeration order.
  static std::vector<AchievementIDMapping> GetGameJoltTrophyIDs();
  // The same names, none assigned (-1).
  static std::vector<AchievementIDMapping> GetPS4TrophyIDs();

  const AchievementList& Achievements() const { return m_Achievements; }
  const std::map<AchievementName, std::string>& AchievementNames() const { return m_AchievementNames; }
  const StatAchievementList& Stats() const { return m_StatAchievements; }
  IAchievements* BackEnd() const { return m_AchievementController.get(); }

  void OnDisposed() override;

 private:
  void InitializeStats();
  void InitializeAchievements();
  StatAchievement* Usable(StatName name) const;

  std::unique_ptr<IAchievements> m_AchievementController;
  AchievementList m_Achievements;
  std::map<AchievementName, std::string> m_AchievementNames;
  StatAchievementList m_StatAchievements;
  std::vector<AchievementIDMapping> m_AchievementIDs;
};
